#pragma once

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Chassis.h"
#include "engine/physics/internal/Shape.h"

namespace physics {

class RagdollJoint;

/// A Rigidbody while it takes part in the simulation.
class Body {
 public:
  static bool IsNeededFor(const Rigidbody& rigidbody);

  explicit Body(Rigidbody& rigidbody);
  ~Body();

  /// Hands Bullet what has happened to the body since the last step, and takes the outcome back.
  void PrepareStep();
  void FinishStep();

  /// Sets the object's transform between the pose before the last step (0) and after it (1).
  void Show(float blend);

  void DropForces() { rigidbody.force = Vec3(0); }

 private:
  btRigidBody::btRigidBodyConstructionInfo AssembleParts();
  void Attach(const RagdollJoint& joint);
  void FollowTeleport();
  void Place(const Pose& newPose);
  Pose LocalPose() const;

  Rigidbody& rigidbody;
  Shape shape;
  /// Bullet's bodies have their origin at the centre of mass; this is it in the object's space.
  Pose centre;
  btCompoundShape compound{false};
  std::unique_ptr<btRigidBody> solid;
  Chassis chassis;

  /// Of the object, in world space.
  Pose previousPose;
  Pose pose;
  /// What the transform was last set to; any other value is a teleport.
  Pose shownLocalPose;
};

}  // namespace physics
