#pragma once

#include "engine/scene/Component.h"

namespace physics {

class Rigidbody;

/// Ties a bone's body, at the bone's origin, to the nearest body above it, for as long as neither
/// is kinematic.
class RagdollJoint final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  friend class Body;

  void OnCreate() override;

  /// Degrees about the bone's own axes, from its rest pose; y stays within 80 either way.
  Vec3 min{-30};
  Vec3 max{30};
  /// Newton metres a radian that draw the bone to its rest pose: a body sprawls, and does not fold
  /// up.
  float stiffness = 2;

  Ref<Rigidbody> connectedBody;
  /// Relative to the connected body.
  Quat restRotation = kNoRotation;
};

}  // namespace physics
