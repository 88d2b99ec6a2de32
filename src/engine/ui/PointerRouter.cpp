/*
 * Turns mouse, touch and side button input into calls on receivers. For each input, HitTest finds
 * the topmost object, NearestWith climbs from it to one with a fitting receiver, and Send calls
 * the handlers there. Hover state is kept per finger, while presses and drags are kept per finger
 * and button in a Gesture that lasts until release. Hover is updated before the press, drag or
 * wheel that came with the same input.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ui {
namespace {

/// In pixels.
constexpr float kDragThreshold = 10;

template <class Receiver>
bool Has(const SceneObject& object) {
  bool found = false;
  ForEachEnabled<Receiver>(object, [&](const Receiver&) { found = true; });
  return found;
}

// Starts with the object itself, and gives null when neither it nor an ancestor has one of the
// receivers.
template <class... Receivers>
SceneObject* NearestWith(SceneObject* object) {
  while (object && !(Has<Receivers>(*object) || ...)) object = object->Parent();
  return object;
}

template <class Receiver>
void Send(const Ref<SceneObject>& target, void (Receiver::*handler)(const PointerEvent&),
          const PointerEvent& event) {
  if (!target) return;
  // A handler may add components.
  std::vector<Receiver*> receivers;
  ForEachEnabled<Receiver>(*target, [&](Receiver& receiver) { receivers.push_back(&receiver); });
  // Each handler has its own guard, so that one failing does not keep the event from the rest.
  for (Receiver* receiver : receivers) Log::Guard([&] { (receiver->*handler)(event); });
}

bool StopsPointers(const SceneObject& object) {
  bool stops = Has<PointerReceiver>(object);
  ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { stops |= graphic.hitTest; });
  return stops;
}

}  // namespace

SceneObject* HitTest(Vec2 pixel) {
  SceneObject* hit = nullptr;
  WalkCanvases([&](SceneObject& object, const Placement& placement) {
    // A later match replaces an earlier one, so the order of the walk decides what counts as
    // topmost.
    if (placement.hitTest && placement.Covers(pixel) && StopsPointers(object)) hit = &object;
  });
  return hit;
}

SceneObject* PressTarget(SceneObject* hit) {
  return NearestWith<PressReceiver, ClickReceiver>(hit);
}

SceneObject* DragTarget(SceneObject* hit) {
  return NearestWith<DragReceiver>(hit);
}

void PointerRouter::Route(bool pictureChanged) {
  RouteMouse(pictureChanged);
  for (const input::Touch& touch : input::Touches()) RouteTouch(touch);
  for (const input::Touch& touch : input::SideButtons()) RouteTouch(touch);
}

void PointerRouter::RouteMouse(bool pictureChanged) {
  // A locked pointer counts as having no position. Locking is therefore a move to nowhere, which
  // ends the hover.
  const auto mouse = input::PointerLocked() ? std::nullopt : input::MousePosition();
  const bool moved = std::exchange(lastMouse, mouse) != mouse;
  const bool turned = input::Wheel() != Vec2(0);
  if (!moved && !turned && !pictureChanged) return;

  SceneObject* hit = mouse ? HitTest(*mouse) : nullptr;
  // The finger and button keep their defaults, the mouse and the left button. The delta carries
  // wheel notches, not movement.
  const PointerEvent event{.position = input::PointerPosition(), .delta = input::Wheel()};
  Hover(event, hit);
  if (turned) Send(NearestWith<WheelReceiver>(hit), &WheelReceiver::OnWheel, event);
}

void PointerRouter::RouteTouch(const input::Touch& touch) {
  if (touch.phase == input::Phase::Stationary) return;
  const PointerEvent event{touch.finger, touch.button, touch.position, touch.delta};
  const std::pair key(touch.finger, touch.button);
  Gesture& gesture = gestures[key];
  SceneObject* hit = HitTest(touch.position);
  Hover(event, hit);

  if (touch.phase == input::Phase::Began) {
    // Targets are fixed at the press and do not follow the pointer later. Only the left button
    // gets a drag target, so Drag returns at once for the others.
    gesture = {touch.position, PressTarget(hit), event.IsLeftButton() ? DragTarget(hit) : nullptr};
    Selectable::DropFocus();
    Send(gesture.pressed, &PressReceiver::OnPointerDown, event);
  }
  // Runs before the check for the end, so movement in the final event still reaches the dragged
  // object.
  if (touch.delta != Vec2(0)) Drag(gesture, event);
  if (touch.phase != input::Phase::Ended) return;

  Send(gesture.pressed, &PressReceiver::OnPointerUp, event);
  // A drag that began on another object has cleared `pressed`, so no click follows it. If both
  // sides are null, Send does nothing.
  if (gesture.pressed == PressTarget(hit)) {
    Send(gesture.pressed, &ClickReceiver::OnPointerClick, event);
  }
  if (gesture.dragging) Send(gesture.dragged, &DragReceiver::OnEndDrag, event);
  // A lifted finger is no longer over anything, while the mouse stays where it is.
  if (touch.finger != input::kMouse) Hover(event, nullptr);
  gestures.erase(key);
}

void PointerRouter::Hover(const PointerEvent& event, SceneObject* hit) {
  const Ref<SceneObject> entered = NearestWith<HoverReceiver>(hit);
  // The new state is stored before any handler runs, and the old object hears its exit before the
  // new one hears its enter.
  const Ref<SceneObject> left = std::exchange(hovered[event.finger], entered);
  if (!entered) hovered.erase(event.finger);
  if (entered == left) return;
  Send(left, &HoverReceiver::OnPointerExit, event);
  Send(entered, &HoverReceiver::OnPointerEnter, event);
}

// The event is a copy because the first drag widens its delta to the whole way from the press.
// Pressed at x = 100, a move to 104 is held back; the next, to 112, starts the drag with a delta
// of 12, so no movement is lost.
void PointerRouter::Drag(Gesture& gesture, PointerEvent event) {
  if (!gesture.dragged || !gesture.dragged->IsActive()) return;
  if (!gesture.dragging) {
    event.delta = event.position - gesture.start;
    const bool sameTarget = gesture.pressed == gesture.dragged;
    // The threshold lets a slightly shaky press on a button inside a draggable parent stay a
    // click. An object that takes both the press and the drag starts at once.
    if (!sameTarget && glm::length(event.delta) < kDragThreshold) return;
    if (IsBeingDragged(gesture.dragged)) return;
    gesture.dragging = true;
    // The pressed object hears its release now and is forgotten, so the real release reaches it
    // neither as an up nor as a click.
    if (!sameTarget) Send(std::exchange(gesture.pressed, {}), &PressReceiver::OnPointerUp, event);
    Send(gesture.dragged, &DragReceiver::OnBeginDrag,
         {event.finger, event.button, gesture.start, event.delta});
  }
  Send(gesture.dragged, &DragReceiver::OnDrag, event);
}

// Drag asks before setting its own gesture's flag, so a match means that another finger holds the
// object.
bool PointerRouter::IsBeingDragged(const Ref<SceneObject>& object) const {
  return std::ranges::any_of(gestures, [&](const auto& entry) {
    return entry.second.dragging && entry.second.dragged == object;
  });
}

}  // namespace ui
