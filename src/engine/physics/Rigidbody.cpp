/*
 * Keeps a body's settings and motion, and has its simulated Body made anew when a change affects
 * how that was built. Enabling the component, switching `kinematic` and moving the centre of mass
 * all drop the current Body and ask PhysicsSystem to admit the object before the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/Body.h"

namespace physics {

REGISTER_TYPE(Rigidbody);

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& field) {
  field("mass", mass);
  field("inertia", inertia);
  field("centreOfMass", centreOfMass);
  field("drag", drag);
  field("angularDrag", angularDrag);
  field("maxAngularSpeed", maxAngularSpeed);
  field("kinematic", kinematic);
  field("velocity", velocity);
  field("angularVelocity", angularVelocity);
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic == on) return;
  kinematic = on;
  if (kinematic) velocity = angularVelocity = force = Vec3(0);
  Reenter();
}

void Rigidbody::SetCentreOfMass(const Vec3& centre) {
  centreOfMass = centre;
  Reenter();
}

void Rigidbody::AddForce(const Vec3& newtons) {
  // Calls add up until the step drops the sum: two of 5 N act as 10 N.
  if (!kinematic) force += newtons;
}

void Rigidbody::AddRelativeForce(const Vec3& newtons) {
  AddForce(GetTransform().Rotation() * newtons);
}

void Rigidbody::OnEnable() {
  Reenter();
}

void Rigidbody::OnDisable() {
  body.reset();
}

void Rigidbody::Reenter() {
  body.reset();
  // While inactive, a changed setting just waits in its field until OnEnable comes through here.
  if (IsActiveAndEnabled()) PhysicsSystem::Admit(*this);
}

}  // namespace physics
