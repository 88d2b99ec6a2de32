#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace ui {

class Painter;
class Rect;

/// A component that takes part in laying out or drawing its object. Nothing is laid out ahead of
/// need: these hooks run, in this order, when a frame is drawn, a pointer is traced or a size is
/// asked for. They must not raise events or change the tree.
class Element : public Component {
 public:
  /// May impose a size on the object's own rectangle.
  virtual void Fit(Rect& /*rect*/, Vec2 /*parentSize*/) {}
  /// May change the object's placement, which its children inherit, and arrange those children.
  virtual void Shape(Placement& /*placement*/) {}
  /// As Shape, but for the eye only: hits and measures do not follow it.
  virtual void Dress(Placement& /*placement*/) {}
  virtual void Draw(Painter& /*painter*/, const Placement& /*placement*/) {}
};

/// Calls `action` for each enabled component of `object` that is a `T`.
template <class T, class Action>
void ForEachEnabled(const SceneObject& object, Action action) {
  for (const auto& component : object.Components()) {
    T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (found) action(*found);
  }
}

/// Lets the elements of the rectangle's object size it, and returns that size.
Vec2 FitRect(Rect& rect, Vec2 parentSize);

/// Lays out the way from the canvas down to `object`, active or not.
Placement PlacementOf(const SceneObject& object);

/// Lays out every object that is shown, in drawing order. `visit` may change what the object's
/// children inherit.
void WalkCanvases(const std::function<void(SceneObject&, Placement&)>& visit);

}  // namespace ui
