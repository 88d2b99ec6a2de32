#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Curve.h"

namespace ui {

/// What a tween changes on an object.
enum class Property {
  /// Of its CanvasGroup, or else of its Graphic.
  Alpha,
  Scale,
  /// Of its Rect.
  Position,
  /// In degrees about z.
  Rotation
};

/// A property's value; one that has fewer than three numbers uses the first of them.
Vec3 ValueOf(const SceneObject& object, Property property);
void SetValue(SceneObject& object, Property property, Vec3 value);

struct Tween {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  std::function<void()> onComplete;
};

/// Each moves a property of `target` from its present value to `to`, whether or not it is active.
/// It ends without completing when the owner or the target is destroyed, so the callback may use
/// both.
void TweenAlpha(Component& owner, SceneObject& target, float to, Tween tween);
void TweenScale(Component& owner, SceneObject& target, Vec3 to, Tween tween);
void TweenPosition(Component& owner, SceneObject& target, Vec2 to, Tween tween);

/// Called by the frame loop.
void AdvanceTweens();

}  // namespace ui
