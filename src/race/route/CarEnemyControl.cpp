/*
 * Steers a board towards a randomly shifted point near its current waypoint. Initing chooses that
 * point and fills _rig, without which the physics step returns at once. Each step then eases the
 * throttle v, turns the angle to the point into the steering h, and hands both to the car. The
 * point stays the same until SetNextPoint is called again, which the step itself does not do.
 */
#include "race/route/CarEnemyControl.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "race/respawn/LongboardSpawn.h"
#include "race/route/WayPoints.h"
#include "race/vehicle/CarController.h"

namespace {

constexpr float kCruisingThrottle = 0.1f;
/// Degrees within which the point counts as straight ahead.
constexpr float kDeadAngle = 5;

}  // namespace

REGISTER_TYPE(CarEnemyControl);

void CarEnemyControl::Describe(Fields& field) {
  field("_angularSpeed", _angularSpeed);
  field.State("tCurrPoint", tCurrPoint);
  field.State("vCurPointPos", vCurPointPos);
  field.State("v", v);
  field.State("h", h);
  field.State("_angle", _angle);
  field.Operation("Initing", [this] { Initing(); });
}

void CarEnemyControl::OnCreate() {
  m_Car = &GetComponent<CarController>();
}

void CarEnemyControl::Initing() {
  _long = &GetComponent<LongboardSpawn>();
  SetNextPoint();
  // OnPhysicsStep takes a filled _rig as the sign that a target point has been chosen, so this
  // comes last.
  _rig = &GetComponent<physics::Rigidbody>();
}

void CarEnemyControl::SetNextPoint() {
  tCurrPoint = &GetNextPoint();
  const auto& spread = tCurrPoint->GetComponent<WayPoint>();
  const float side = Random::Between(-spread.sideOffset, spread.sideOffset);
  const float up = Random::Between(-spread.upDownOffset, spread.upDownOffset);
  const Transform& point = tCurrPoint->transform;
  // The offsets follow the waypoint's own axes, so the spread turns with it. A sideOffset of 2
  // puts the point up to 2 metres to either side.
  vCurPointPos = point.Position() + point.Right() * side + point.Up() * up;
}

SceneObject& CarEnemyControl::GetNextPoint() const {
  return *_long->_wayPoint.at(_long->_wayItr);
}

void CarEnemyControl::OnPhysicsStep() {
  if (!_rig) return;
  // Covers a twentieth of the remaining gap in each step: from 0 the throttle goes to 0.005, then
  // to 0.00975.
  v = Lerp(v, kCruisingThrottle, 0.05f);
  Steer();
  DampSideSlip(*_rig);
  m_Car->Move(h, v, v, input::Axis("Jump"));
}

void CarEnemyControl::Steer() {
  _angle = VectorsAngle(GetTransform().Forward(), vCurPointPos - GetTransform().Position(), kUp);
  if (_angle < -kDeadAngle) {
    Log::Error(fmt::format("LEFT {}", _angle));
    LeftRotate();
  } else if (_angle > kDeadAngle) {
    Log::Error(fmt::format("RIGHT {}", _angle));
    RightRotate();
  } else {
    // Halves the steering in each step, so the board straightens gradually instead of snapping
    // back.
    h = Lerp(h, 0.f, 0.5f);
  }
}

float CarEnemyControl::VectorsAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // Flattening both vectors keeps a difference in height out of the angle. AngleBetween gives no
  // sign, so the cross product supplies it: about (0, 1, 0), from (0, 0, 1) to (-1, 0, 0) is -90.
  const float angle = AngleBetween(ProjectOnPlane(from, axis), ProjectOnPlane(to, axis));
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float CarEnemyControl::ClampAngle(float angle, float from, float to) {
  if (angle > 180) angle = 360 - angle;
  angle = angle < from ? from : std::min(angle, to);
  return angle < 0 ? angle + 360 : angle;
}
