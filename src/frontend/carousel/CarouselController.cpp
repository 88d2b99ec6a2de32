/*
 * Turns child objects into a strip of pages that is dragged, moved to a page by index or toggle,
 * or advanced by a timer. Initialization measures the page size, fills the strip and the pages,
 * and selects the first page. One motion is kept at a time: a glide that centres the current
 * element, or the auto-scroll wait. A finished glide starts that wait when auto-scroll is on, and
 * the wait ends by moving to the next element. A drag stops the motion, and its end starts a new
 * glide.
 */
#include "frontend/carousel/CarouselController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

REGISTER_TYPE(CarouselController);

namespace {

/// In canvas units.
constexpr float kNegligible = 0.01f;

}  // namespace

void CarouselController::Describe(Fields& field) {
  field("TweenSpeed", TweenSpeed);
  field("Orientation", Orientation);
  field("ElementsSize", ElementsSize);
  field("Size", Size);
  field("Offset", Offset);
  field("HasToggles", HasToggles);
  field("TogglesContainer", TogglesContainer);
  field("TogglePrefab", TogglePrefab);
  field("IsAutoScroll", IsAutoScroll);
  field("AutoScrollTime", AutoScrollTime);
  field("IsInitOnStart", IsInitOnStart);
  field("DragDelta", DragDelta);

  field.State("elements", strip.Elements());
  field.State("respawnDistance", strip.RespawnDistance());
  field.State("isLockRespawn", strip.isLockRespawn);
  field.State("currentElement", currentElement);
  field.State("currentElementId", currentElementId);
  field.State("screenSize", screenSize);
  field.State("minCountElements", minCountElements);
  field.State("isInit", isInit);
  field.State("isPaused", isPaused);

  field.Operation("Initialization", [this] { Initialization(); });
  field.Operation<int>("MoveToElement", [this](int index) { MoveToElement(index); });
  field.Operation("MoveToNextElement", [this] { MoveToNextElement(); });
  field.Operation("MoveToPreviousElement", [this] { MoveToPreviousElement(); });
  field.Operation("Pause", [this] { Pause(); });
  field.Operation("Resume", [this] { Resume(); });
}

void CarouselController::OnLateStart() {
  if (IsInitOnStart) Initialization();
}

void CarouselController::OnEnable() {
  LateStarter::OnEnable();
  // It may have been switched off in the middle of a glide. Auto-scroll follows the centring.
  if (isInit && !pages.empty()) SetMotion(TweenToElement(currentElement));
}

void CarouselController::Initialization() {
  if (isInit) return;
  const ui::Canvas* canvas = Object().FindInParents<ui::Canvas>();
  // Without a canvas among the parents, even Fullscreen falls back to the size of this object's
  // own Rect.
  const bool fillsCanvas = ElementsSize == SizeTypes::Fullscreen && canvas;
  screenSize = fillsCanvas ? canvas->Size() : GetComponent<ui::Rect>().Size();
  // Rebuild selects the first page, so listeners of OnChangeElement hear of it before OnInit is
  // raised.
  Rebuild();
  isInit = true;
  OnInit.Raise();
}

void CarouselController::Rebuild() {
  const bool isCustom = ElementsSize == SizeTypes::Custom;
  strip = CarouselStrip(isCustom ? Offset : 0);
  // Walks a copy of the list, since adding an element can create a toggle and so might change the
  // children during the loop.
  for (SceneObject* child : std::vector(Object().Children())) AddElement(*child);
  if (pages.empty()) return;

  SetCurrentElement(*pages.front().element);
  if (isCustom && Size.x > kNegligible) {
    // Tells how many elements fill the width: with a width of 1000, a size of 180 and an offset of
    // 40 it is 1000 / 200 = 5. Five pages or fewer then lock the respawn.
    minCountElements = static_cast<int>(screenSize.x / (Size.x + Offset * 0.5f));
    LockRespawnIfAllFit();
  }
  for (int i = 0; i < PageCount() / 2; ++i) strip.CheckLastElement();
  if (IsAutoScroll) SetMotion(AutoScroll());
}

void CarouselController::AddElement(SceneObject& child) {
  auto* element = child.FindComponent<ICarouselElement>();
  // Skipped children get no page, so a page's index can differ from the child's place under this
  // object.
  if (!element || !child.IsActiveSelf()) return;

  child.GetComponent<ui::Rect>().SetSizeDelta(ElementsSize == SizeTypes::Custom ? Size
                                                                                : screenSize);
  strip.Append(*element);
  Page& page = pages.emplace_back();
  page.element = element;
  page.switchedOff =
      element->OnSwitchOff.Subscribe([this](ICarouselElement& gone) { OnElementSwitchOff(gone); });
  if (HasToggles) AddToogle(page);
}

void CarouselController::AddToogle(Page& page) {
  SceneObject& copy = TogglePrefab->Instantiate(&TogglesContainer->Object());
  // The page is already in the list, so its index is PageCount() - 1 and the first toggle gets a 0
  // after its name.
  copy.name += std::to_string(PageCount() - 1);
  page.toggle = &copy.GetComponent<ui::Toggle>();
  page.toggle->SetIsOn(false);
  page.toggle->SetGroup(TogglesContainer.Get());

  auto* trigger = copy.FindComponent<ui::PointerEvents>();
  if (!trigger) trigger = &copy.AddComponent<ui::PointerEvents>();
  // Captures the toggle and not its index, because removing a page shifts the indices of those
  // after it.
  page.toggleClicked =
      trigger->onClick.Subscribe([this, toggle = page.toggle] { OnToggleClick(toggle); });
}

void CarouselController::OnToggleClick(const Ref<ui::Toggle>& toggle) {
  MoveToElement(static_cast<int>(std::ranges::find(pages, toggle, &Page::toggle) - pages.begin()));
}

void CarouselController::LockRespawnIfAllFit() {
  // The lock is set here but not released: pages only leave after the build, so a strip that fits
  // goes on fitting.
  if (minCountElements >= PageCount()) strip.isLockRespawn = true;
}

void CarouselController::OnElementSwitchOff(ICarouselElement& element) {
  const int index = IndexOf(&element);
  const bool wasCentred = strip.FindCenterElement() == &element;
  const bool wasLeftmost = strip.Elements().front() == &element;
  // The heir is chosen before the removal, while the neighbours can still be found from the
  // current index. A centred element is followed by the previous one, or by the next if it was
  // leftmost.
  Ref<ICarouselElement> heir = currentElement;
  if (wasCentred) heir = wasLeftmost ? &NextElement() : &PreviousElement();

  strip.Remove(element);
  if (pages[index].toggle) pages[index].toggle->Object().Destroy();
  pages.erase(pages.begin() + index);
  // A carousel that has lost its last page switches itself off, and the steps below can rely on a
  // page being left.
  if (pages.empty()) return Object().SetActive(false);

  LockRespawnIfAllFit();
  if (heir != currentElement) SetCurrentElement(*heir);
  // Covers a current element that left before it reached the centre, as during a glide: whichever
  // element is now in the centre takes over.
  if (currentElement == &element) SetCurrentElement(*strip.FindCenterElement());
  // Needed even when the current element stays the same, because erasing page 1 turns page 3 into
  // page 2.
  currentElementId = IndexOf(currentElement.Get());
}

int CarouselController::IndexOf(const ICarouselElement* element) const {
  const auto found =
      std::ranges::find_if(pages, [&](const Page& page) { return page.element == element; });
  // An element without a page gives PageCount(), which is not a valid index.
  return static_cast<int>(found - pages.begin());
}

int CarouselController::Neighbour(int step) const {
  // Adding the count keeps the sum from going negative: from page 0 of 5, a step of -1 gives (0 -
  // 1 + 5) % 5 = 4.
  return pages.empty() ? 0 : (currentElementId + step + PageCount()) % PageCount();
}

// Choosing the element that is already current still deactivates and reactivates it and raises the
// event again, which is why CheckCurrentElement compares first.
void CarouselController::SetCurrentElement(ICarouselElement& element) {
  if (auto* old = dynamic_cast<IDeactivatable*>(currentElement.Get())) old->Deactivate();
  currentElement = &element;
  if (auto* current = dynamic_cast<IActivatable*>(&element)) current->Activate();
  currentElementId = IndexOf(&element);
  if (HasToggles) pages.at(currentElementId).toggle->SetIsOn(true);
  OnChangeElement.Raise(currentElementId);
}

void CarouselController::CheckCurrentElement() {
  ICarouselElement* center = strip.FindCenterElement();
  if (currentElement != center) SetCurrentElement(*center);
}

void CarouselController::MoveToElement(int index) {
  // An index outside the list throws here, before the selection or the motion has changed.
  SetCurrentElement(*pages.at(index).element);
  SetMotion(TweenToElement(currentElement));
}

void CarouselController::OnBeginDrag(const ui::PointerEvent& pointer) {
  motion.Stop();
  dragPosition = startDragMousePosition = pointer.position;
  startDragCurrentElement = currentElement;
}

void CarouselController::OnDrag(const ui::PointerEvent& pointer) {
  if (PageCount() < 2) return;
  // Moves by the distance since the last event, not since the start of the drag, so no part of the
  // way is applied twice.
  strip.Translate({pointer.position.x - dragPosition.x, 0});
  CheckCurrentElement();
  strip.CheckFirstElement();
  strip.CheckLastElement();
  dragPosition = pointer.position;
}

void CarouselController::OnEndDrag(const ui::PointerEvent& pointer) {
  if (pages.empty()) return;
  const Vec2 moved = pointer.position - startDragMousePosition;
  const float travel = Orientation == CarouselOrientations::Vertical ? moved.y : moved.x;
  // Steps only if the drag itself has not already brought another element to the centre. With a
  // DragDelta of 50, a travel of 60 selects the previous element, -60 the next, and 30 glides
  // back.
  if (currentElement == startDragCurrentElement && std::abs(travel) >= DragDelta) {
    SetCurrentElement(travel > 0 ? PreviousElement() : NextElement());
  }
  SetMotion(TweenToElement(currentElement));
}

void CarouselController::SetMotion(Routine routine) {
  motion.Stop();
  // Nothing starts while the carousel is off; OnEnable begins a new glide when it returns.
  if (!IsActiveAndEnabled()) return;
  const RoutineHandle started = Start(std::move(routine));
  // A routine that ends in its first step has already handed over to its successor.
  if (started.IsRunning()) motion = started;
}

Routine CarouselController::TweenToElement(Ref<ICarouselElement> target) {
  // Ends early when the target is gone or another element has become current, so a glide does not
  // pull against a newer choice.
  while (target && target == currentElement) {
    // Covers a share of the remaining distance each frame, so the glide slows as it nears the
    // centre: with a speed of 10 and a frame of 0.02 s, 100 units shrink by 20. The threshold
    // below ends it, as the rest would only dwindle.
    strip.Translate(-target->Position() * TweenSpeed * Clock::RealFrameTime());
    strip.CheckFirstElement();
    strip.CheckLastElement();
    if (std::abs(target->Position().x) < kNegligible) break;
    co_await Wait::NextFrame();
  }
  if (IsAutoScroll) SetMotion(AutoScroll());
}

Routine CarouselController::AutoScroll() {
  float waited = 0;
  // Waits at least one frame even when AutoScrollTime is 0. A pause keeps the time already waited,
  // and Resume carries on from there.
  do {
    if (!isPaused) waited += Clock::RealFrameTime();
    co_await Wait::NextFrame();
  } while (waited < AutoScrollTime);
  MoveToNextElement();
}
