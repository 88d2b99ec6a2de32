/*
 * Names a wheel's tuning and live state as fields and finds the body that carries it; Chassis
 * works out the forces.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/Rigidbody.h"

namespace physics {

REGISTER_TYPE(WheelCollider);

void WheelCollider::Describe(Fields& field) {
  field("radius", radius);
  field("slackHeight", slackHeight);
  field("leastHeight", leastHeight);
  field("spring", spring);
  field("damper", damper);
  field("grip", grip);
  field("lockedGrip", lockedGrip);
  field("cornering", cornering);
  field.State("steerAngle", steerAngle);
  field.State("motorTorque", motorTorque);
  field.State("brakeTorque", brakeTorque);
  // Derived from the last step's hit, so it cannot disagree with GroundHit.
  field.State("grounded", groundHit.has_value());
}

Rigidbody& WheelCollider::AttachedBody() const {
  return *Ref<Rigidbody>(Object().FindInParents<Rigidbody>());
}

}  // namespace physics
