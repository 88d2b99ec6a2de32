// The commands that read the screen and use it with a finger and the keyboard.

#include <fmt/core.h>

#include "Driver.h"
#include "engine/core/Clock.h"
#include "engine/input/Feed.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kFinger = 0;
constexpr int kDragSteps = 12;
/// The finger rests before it lifts, so that nothing is flung on.
constexpr double kDragRestSeconds = 0.3;

using TargetFinder = SceneObject* (*)(SceneObject* hit);

bool IsOnScreen(const ui::Placement& placement) {
  const Area seen = ui::Intersection(placement.Bounds(), placement.clip);
  // A widget that is fully transparent or wholly clipped away counts as off the screen.
  return placement.tint.a > 0 && seen.width > 0 && seen.height > 0;
}

const ui::Text* LabelOf(SceneObject& control) {
  for (const ui::Text* text : control.FindInChildren<ui::Text>()) {
    if (text->IsActiveAndEnabled()) return text;
  }
  return nullptr;
}

void AddWidget(Node& widgets, const Component& widget, const ui::Placement& placement,
               const ui::Text* text, bool interactable) {
  Node& entry = widgets.Add("", Node::Kind::Map);
  ShowValue(widget.Object().Path(), entry.Add("path"));
  ShowValue(widget.TypeName(), entry.Add("kind"));
  ShowValue(text ? text->ShownText() : "", entry.Add("text"));
  ShowValue(placement.Bounds(), entry.Add("rect"));
  ShowValue(interactable, entry.Add("interactable"));
  ShowValue(text && text->Overflows(), entry.Add("overflows"));
}

// An object gives one entry if it receives the pointer, and one more for each enabled, non-empty
// text that shows on it. A button's label can thus appear both in the button's entry and in its
// own.
void AddWidgets(Node& widgets, SceneObject& object, const ui::Placement& placement) {
  if (IsOnScreen(placement) && object.FindComponent<ui::PointerReceiver>()) {
    // A Selectable speaks for the control where there is one; any other receiver is listed as the
    // component it is, without a label.
    const auto* selectable = object.FindComponent<ui::Selectable>();
    const auto& control =
        selectable ? *selectable
                   : dynamic_cast<const Component&>(object.GetComponent<ui::PointerReceiver>());
    const bool usable = selectable ? selectable->IsUsable() : control.IsEnabled();
    AddWidget(widgets, control, placement, selectable ? LabelOf(object) : nullptr,
              usable && placement.hitTest);
  }
  ui::ForEachEnabled<ui::Text>(object, [&](const ui::Text& text) {
    if (text.GetText().empty() || !text.ShowsAt(placement)) return;
    AddWidget(widgets, text, placement, &text, false);
  });
}

void Screen(Driver&, const Driver::Arguments&, Node& answer) {
  ShowValue(Scenes::ActiveName(), answer.Add("scene"));
  ShowValue(Clock::Scale(), answer.Add("time_scale"));
  Node& widgets = answer.Add("widgets", Node::Kind::List);
  ui::WalkCanvases([&](SceneObject& object, const ui::Placement& placement) {
    AddWidgets(widgets, object, placement);
  });
}

/// The widget's centre; fails unless what a finger does there goes where the widget's would.
Vec2 Aim(const std::string& path, TargetFinder targetOf) {
  SceneObject* widget = Scenes::FindByPath(path);
  if (!widget) throw std::runtime_error(fmt::format("there is no object at '{}'", path));
  const ui::Placement placement = ui::PlacementOf(*widget);
  const Vec2 centre = placement.Bounds().Centre();
  // The finger goes to the centre, so a widget whose centre is clipped away is refused even if an
  // edge of it still shows.
  if (!widget->IsActive() || !placement.Covers(centre)) {
    throw std::runtime_error(fmt::format("'{}' is not on the screen", path));
  }
  SceneObject* hit = ui::HitTest(centre);
  // Two missing targets would compare equal below. This catches a hit that has no target and lies
  // outside the widget, such as a plain picture on top of a widget that has no target either.
  const bool covered = hit && !targetOf(hit) && !hit->IsWithin(*widget);
  // Comparing targets, not objects, lets the finger land on a child, such as a button's label, as
  // long as the press ends up at the same control.
  if (covered || targetOf(hit) != targetOf(widget)) {
    throw std::runtime_error(fmt::format("a finger on '{}' would hit {}", path,
                                         hit ? "'" + hit->Path() + "'" : "nothing"));
  }
  return centre;
}

void PutDown(Driver& driver, Vec2 position) {
  // One finger is all these commands use, so the first touch is the one to look at. A touch that
  // has ended may still be listed and does not block a new one.
  if (!input::Touches().empty() && input::Touches()[0].phase != input::Phase::Ended) {
    throw std::runtime_error("the finger is still down");
  }
  input::FeedDown(position, kFinger);
  driver.RunFrame();
}

void Press(Driver& driver, const Driver::Arguments& arguments, Node&) {
  // The finger stays down until a release command, so a script can let time run in between to make
  // a long press.
  PutDown(driver, Aim(arguments[0], ui::PressTarget));
}

void Release(Driver& driver, const Driver::Arguments&, Node&) {
  input::FeedUp(kFinger);
  driver.RunFrame();
}

void Click(Driver& driver, const Driver::Arguments& arguments, Node& answer) {
  // Each half runs its own frame, so the game sees the finger go down and lift in different
  // frames.
  Press(driver, arguments, answer);
  Release(driver, arguments, answer);
}

void Drag(Driver& driver, const Driver::Arguments& arguments, Node& answer) {
  // Both numbers are read and the aim is checked before the finger goes down, so a bad argument
  // does not leave it on the screen.
  const Vec2 distance(ReadNumber(arguments[1]), ReadNumber(arguments[2]));
  const Vec2 start = Aim(arguments[0], ui::DragTarget);
  PutDown(driver, start);
  for (int step = 1; step <= kDragSteps; ++step) {
    // Each position is worked out from the start, so rounding does not pile up and the last step
    // ends at the full distance. A drag of 240 pixels moves 20 a frame.
    input::FeedMove(start + distance * (static_cast<float>(step) / kDragSteps), kFinger);
    driver.RunFrame();
  }
  // At 60 frames a second the rest is 18 frames, which makes the whole drag 1 + 12 + 18 + 1 = 32.
  driver.RunFor(kDragRestSeconds);
  Release(driver, arguments, answer);
}

void Key(Driver& driver, const Driver::Arguments& arguments, Node&) {
  // Down and up are separate commands, so a key stays held for as many frames as the script runs
  // between them.
  input::FeedKey(arguments[0], ReadSwitch(arguments[1], "down", "up"));
  driver.RunFrame();
}

void Type(Driver& driver, const Driver::Arguments& arguments, Node&) {
  input::FeedText(arguments[0]);
  driver.RunFrame();
}

const bool added[] = {
    Driver::Add("screen", Screen),        Driver::Add("click PATH", Click),
    Driver::Add("press PATH", Press),     Driver::Add("release", Release),
    Driver::Add("drag PATH DX DY", Drag), Driver::Add("key NAME down|up", Key),
    Driver::Add("type TEXT", Type),
};

}  // namespace
