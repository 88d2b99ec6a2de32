#pragma once

#include "engine/scene/Component.h"

namespace render {

/// Draws a camera in towards its object when the road or a wall comes between the two. Others may
/// move the object while this is disabled; enabling it puts the object back.
class CameraPivot final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  float FreeShare() const;

  /// A child.
  Ref<SceneObject> camera;
  /// Metres that the camera keeps from a wall, and at least from the pivot.
  float clearance = 0.3f;
  float closestDistance = 1.2f;
  /// Seconds that it takes to move most of the way in, and out again.
  float moveInTime = 0.06f;
  float returnTime = 0.4f;

  Vec3 home{0};
  Vec3 cameraHome{0};
  /// Of the camera's full distance.
  float share = 1;
};

}  // namespace render
