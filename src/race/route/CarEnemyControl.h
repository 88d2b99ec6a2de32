#pragma once

#include "engine/scene/Component.h"

namespace physics {
class Rigidbody;
}
class CarController;
class LongboardSpawn;

/// Steers a board that has a LongboardSpawn slowly towards a point near its next waypoint. It does
/// nothing until Initing has been called.
class CarEnemyControl final : public Component {
 public:
  void Describe(Fields& field) override;

  void Initing();
  void SetNextPoint();
  SceneObject& GetNextPoint() const;

  void LeftRotate() { h = Lerp(h, -1.f, _angularSpeed); }
  void RightRotate() { h = Lerp(h, 1.f, _angularSpeed); }

  /// Degrees from one vector to the other about `axis`; negative to the left.
  static float VectorsAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
  static float ClampAngle(float angle, float from, float to);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void Steer();

  /// The share of the way to full lock that the steering covers in a step.
  float _angularSpeed = 0;

  Ref<CarController> m_Car;
  Ref<LongboardSpawn> _long;
  Ref<physics::Rigidbody> _rig;
  Ref<SceneObject> tCurrPoint;
  Vec3 vCurPointPos{0};
  float v = 0;
  float h = 0;
  float _angle = 0;
};
