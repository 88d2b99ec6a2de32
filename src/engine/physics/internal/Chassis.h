#pragma once

#include <vector>

#include "engine/physics/Pose.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/WheelCollider.h"

namespace physics {

/// Works out what its wheels do to a body in one step. Grip, drive and brakes act at the height of
/// the centre of mass, so that a hard turn does not tip the body over.
class Chassis {
 public:
  explicit Chassis(Rigidbody& rigidbody);

  /// Finds the road under each wheel and applies springs and motors. `centre` and `inverseInertia`
  /// are in the body's own space.
  void FeelRoad(const Pose& pose, const Vec3& centre, const Vec3& inverseInertia,
                float inverseMass);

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

  void Press(WheelCollider& wheel, const Vec3& arm, float height, const Vec3& normal,
             const Quat& rotation);
  void Enforce(Hold& hold);
  float SpeedAt(const Vec3& arm, const Vec3& direction) const;
  void Push(const Vec3& arm, const Vec3& impulse);

  Rigidbody& rigidbody;
  std::vector<Ref<WheelCollider>> wheels;

  // Valid for the current step, in world space.
  glm::mat3 worldInverseInertia{1};
  float bodyInverseMass = 1;
  std::vector<Hold> holds;
  std::vector<std::pair<Vec3, Vec3>> pushes;
};

}  // namespace physics
