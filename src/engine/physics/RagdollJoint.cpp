/*
 * Fixes, when the bone is created, which body it hangs from and how it is turned relative to that
 * body; joint angles count from there.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/Rigidbody.h"

namespace physics {

REGISTER_TYPE(RagdollJoint);

void RagdollJoint::Describe(Fields& field) {
  field("min", min);
  field("max", max);
  field("stiffness", stiffness);
}

void RagdollJoint::OnCreate() {
  if (const SceneObject* parent = Object().Parent()) {
    // Starting at the parent rules out the bone's own body.
    connectedBody = parent->FindInParents<Rigidbody>();
  }
  restRotation =
      glm::conjugate(connectedBody->GetTransform().Rotation()) * GetTransform().Rotation();
}

}  // namespace physics
