#pragma once

#include "engine/core/Math.h"

class SceneObject;

namespace physics {

class Rigidbody;

struct Collision {
  SceneObject& other;
  /// The other object's body; null for scenery.
  Rigidbody* body;
  /// In world space.
  Vec3 point;
};

/// Mixed into a component that wants to hear what the colliders of its own object touch. The hooks
/// run after each physics step, once for each pair of objects.
class ContactListener {
 public:
  /// Comes again twice a second while two bodies stay in contact.
  virtual void OnCollisionEnter(const Collision&) {}
  /// Every step of a contact, the first included.
  virtual void OnCollisionStay(const Collision&) {}
  /// Either object may be the one with the trigger.
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace physics
