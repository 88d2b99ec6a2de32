#pragma once

#include <map>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace ui {

/// The topmost object that stops a pointer at that pixel, or null.
SceneObject* HitTest(Vec2 pixel);

/// The object that hears of a press or of a drag when `hit` is hit, or null.
SceneObject* PressTarget(SceneObject* hit);
SceneObject* DragTarget(SceneObject* hit);

/// Turns the frame's input into events for the widgets' receivers.
class PointerRouter {
 public:
  /// A mouse at rest is traced only when `pictureChanged`, so that undrawn frames cost nothing.
  void Route(bool pictureChanged);

 private:
  /// A finger or button from its press to its release.
  struct Gesture {
    Vec2 start{0};
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
  };

  void RouteMouse(bool pictureChanged);
  void RouteTouch(const input::Touch& touch);
  void Hover(const PointerEvent& event, SceneObject* hit);
  void Drag(Gesture& gesture, PointerEvent event);
  bool IsBeingDragged(const Ref<SceneObject>& object) const;

  std::map<std::pair<int, input::Button>, Gesture> gestures;
  /// By finger.
  std::map<int, Ref<SceneObject>> hovered;
  std::optional<Vec2> lastMouse;
};

}  // namespace ui
