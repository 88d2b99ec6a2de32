#pragma once

#include "engine/render/Camera.h"

namespace render {

/// Keeps its object, the root of a camera rig, on a target and turned the way that is heading.
class FollowCamera final : public Component {
 public:
  void Describe(Fields& field) override;

  SceneObject* Target() const { return target.Get(); }
  /// The rig jumps to a new target.
  void SetTarget(SceneObject* newTarget);

 private:
  void OnEnable() override { mustJump = true; }
  void OnStart() override;
  void OnLateFrame() override;
  Quat Heading() const;
  void Jump();
  void Follow(float seconds);
  void Zoom(float seconds);

  Ref<SceneObject> target;
  /// Optional: its field of view widens with speed.
  Ref<Camera> camera;
  /// How quickly the rig catches up, per second.
  float moveSpeed = 12;
  float turnSpeed = 4.5f;
  /// The share of the target's pitch that the rig takes on.
  float slopeShare = 0.8f;
  /// Degrees added to the field of view at `fullSpeed` metres a second.
  float speedWidening = 10;
  float fullSpeed = 25;

  bool mustJump = true;
  Vec3 velocity{0};
  float restingFieldOfView = 0;
};

}  // namespace render
