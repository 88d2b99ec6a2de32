#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace physics {

class Body;

/// Lets gravity, forces and collisions move an object, whose solid colliders give it its form.
/// Between steps the object's transform shows a blend of the last two poses; setting the transform
/// teleports the body.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void Describe(Fields& field) override;

  /// A kinematic body is at rest wherever its transform puts it. Others bump into it, unless it is
  /// part of a ragdoll: then it is left out of the simulation and costs nothing.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool on);

  /// In the object's own space; by default the centre of the first solid collider.
  void SetCentreOfMass(const Vec3& centre);

  /// Newtons that act during the next step, along the world's axes or the object's own.
  void AddForce(const Vec3& newtons);
  void AddRelativeForce(const Vec3& newtons);

  /// Newton seconds at the centre of mass.
  void AddImpulse(const Vec3& impulse) { velocity += impulse / mass; }

  /// Of the centre of mass, in metres a second, world space.
  Vec3 velocity{0};
  /// Radians a second, world space.
  Vec3 angularVelocity{0};

 private:
  friend class Body;
  friend class PhysicsSystem;

  void OnEnable() override;
  void OnDisable() override;

  /// Has the simulation take the body in anew before its next step.
  void Reenter();

  /// Kilograms.
  float mass = 1;
  /// About the object's own axes, in kg m²; by default worked out from the colliders.
  std::optional<Vec3> inertia;
  std::optional<Vec3> centreOfMass;
  /// The shares of speed and spin that are lost in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  /// Radians a second.
  float maxAngularSpeed = 20;
  bool kinematic = false;

  Vec3 force{0};
  std::unique_ptr<Body> body;
};

}  // namespace physics
