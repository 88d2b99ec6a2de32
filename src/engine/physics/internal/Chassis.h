#pragma once

#include <vector>

#include "engine/physics/Pose.h"
#include "engine/physics/WheelCollider.h"

namespace physics {

/// Works out what its wheels do to a body in one step. Grip, drive and brakes act at the height of
/// the centre of mass, so that a hard turn does not tip the body over.
class Chassis {
 public:
  explicit Chassis(Rigidbody& rigidbody);

  /// The body at the start of a step, in world space.
  struct State {
    /// Of its centre of mass.
    Pose pose;
    float inverseMass = 1;
    glm::mat3 inverseInertia{1};
    /// What gravity and all added forces do to it, in m/s².
    Vec3 acceleration{0};
  };

  /// Finds the road under each wheel and applies springs and motors.
  void FeelRoad(const State& state);

  /// Takes from the body's motion what grip, brakes and bump stops can.
  void HoldRoad();

 private:
  /// Asks that a point of the body move at `speed` along `direction`, as far as the sum of the
  /// impulses can stay within [least, most].
  struct Hold {
    /// From the centre of mass.
    Vec3 arm;
    Vec3 direction;
    float speed;
    float least;
    float most;
    float sum = 0;
  };

  void Press(WheelCollider& wheel, const Vec3& arm, float height, const Vec3& normal);
  /// Where the wheel rolls, in world space.
  Vec3 Heading(const WheelCollider& wheel, const Vec3& arm, float sharpestTurn) const;
  void Enforce(Hold& hold);
  float SpeedAt(const Vec3& arm, const Vec3& direction) const;
  void Push(const Vec3& arm, const Vec3& impulse);

  Rigidbody& rigidbody;
  std::vector<Ref<WheelCollider>> wheels;

  // Valid for the current step.
  State body;
  std::vector<Hold> holds;
  /// Arms and impulses.
  std::vector<std::pair<Vec3, Vec3>> pushes;
};

}  // namespace physics
