/*
 * Chooses, when a collider is enabled, whether it gets a Scenery, a Sensor or both, and drops them
 * when it is disabled. The choice rests on the trigger flag, the layer and whether the object is
 * carried by something that moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Sensors.h"
#include "engine/physics/internal/Solids.h"

namespace physics {
namespace {

bool Moves(const SceneObject& object) {
  const auto* collider = object.FindComponent<Collider>();
  return object.FindComponent<Rigidbody>() || (collider && collider->layer == Layer::Traffic);
}

/// The outermost moving object at or above `object`: a racer, for the weapon in its hand.
const SceneObject* CarrierOf(const SceneObject& object) {
  const SceneObject* carrier = nullptr;
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    // No early exit: a later match lies further out and replaces the one before.
    if (Moves(*each)) carrier = each;
  }
  return carrier;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& field) {
  field("trigger", trigger);
  field("layer", layer);
  field("friction", friction);
}

void Collider::OnEnable() {
  const SceneObject* carrier = CarrierOf(Object());
  const bool moves = carrier != nullptr;
  // A still wall gets only scenery and a trigger only a sensor. A solid box without its own
  // Rigidbody, held by a racer that has one, gets both.
  if (!trigger && !FindComponent<Rigidbody>()) scenery = std::make_unique<Scenery>(*this, moves);
  if (trigger || (moves && layer != Layer::Ragdoll)) {
    sensor = std::make_unique<Sensor>(*this, carrier, moves);
  }
}

void Collider::OnDisable() {
  scenery.reset();
  sensor.reset();
}

Pose PoseOf(const SceneObject& object) {
  return {object.transform.Position(), object.transform.Rotation()};
}

}  // namespace physics
