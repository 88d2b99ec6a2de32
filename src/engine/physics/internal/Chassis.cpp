/*
 * Turns a body's wheels into changes of its velocity and spin, in two halves per step. FeelRoad
 * casts a ray under each wheel, applies springs and motors, and lists as holds what grip, brakes
 * and bump stops demand; HoldRoad then enforces those holds. Both write straight to the Rigidbody,
 * and HoldRoad relies on the state and holds that FeelRoad left, so FeelRoad has to come first.
 */
#include "engine/physics/internal/Chassis.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"

namespace physics {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
/// The ray starts this far above the wheel, so that a wheel pressed under the road still finds it.
constexpr float kRayLift = 0.5f;
constexpr int kIterations = 4;
/// The share of a bump stop's overlap that one step undoes.
constexpr float kBumpRecovery = 0.2f;

}  // namespace

Chassis::Chassis(Rigidbody& rigidbody) : rigidbody(rigidbody) {
  for (WheelCollider* wheel : rigidbody.Object().FindInChildren<WheelCollider>()) {
    wheels.emplace_back(wheel);
  }
}

void Chassis::FeelRoad(const State& state) {
  body = state;
  holds.clear();
  pushes.clear();

  const Vec3 up = body.pose.rotation * kUp;
  for (const Ref<WheelCollider>& wheel : wheels) {
    const Vec3 mount = wheel->GetTransform().Position();
    // By default 0.5 + 0.127 + 0.05 = 0.677 m, so a wheel counts as grounded up to 0.177 m above
    // the road, one radius beyond where its spring goes slack.
    const float reach = kRayLift + wheel->slackHeight + wheel->radius;
    const auto hit = Raycast(mount + up * kRayLift, -up, reach, {Layer::Road});
    wheel->groundHit.reset();
    if (!hit) continue;
    const Vec3 arm = ProjectOnPlane(mount - body.pose.position, up);
    Press(*wheel, arm, hit->distance - kRayLift, hit->normal);
  }
  // Only now, so that every damper has seen the same motion.
  for (const auto& [arm, impulse] : pushes) Push(arm, impulse);
}

Vec3 Chassis::Heading(const WheelCollider& wheel, const Vec3& arm, float sharpestTurn) const {
  const Vec3 ahead = body.pose.rotation * kForward;
  const float wheelbase = 2 * std::abs(glm::dot(arm, ahead));
  const float speed = glm::length(rigidbody.velocity);
  // The angle whose turn at this speed needs just `sharpestTurn`. With 981 m/s², a wheelbase of
  // 0.2 m and 14 m/s it is about 45 degrees, and tanh then softens a steering angle of 45 to about
  // 34. A limit of zero would divide by zero below, hence the check.
  const float limit = glm::degrees(std::atan2(sharpestTurn * wheelbase, speed * speed));
  const float angle = limit > 0 ? limit * std::tanh(wheel.steerAngle / limit) : 0;
  return body.pose.rotation * RotationAbout(kUp, angle) * kForward;
}

void Chassis::Press(WheelCollider& wheel, const Vec3& arm, float height, const Vec3& normal) {
  const float sharpestTurn = wheel.cornering * std::max(-glm::dot(body.acceleration, normal), 0.f);
  const Vec3 forward = Direction(ProjectOnPlane(Heading(wheel, arm, sharpestTurn), normal));
  // At rest, 0.01 m of compression at 90000 N/m gives 900 N. Sinking adds to the load and rising
  // takes from it, but the floor of zero keeps the spring from pulling the body down.
  const float load = std::max(
      0.f, wheel.spring * (wheel.slackHeight - height) - wheel.damper * SpeedAt(arm, normal));
  const float grip = wheel.grip * load;

  const float wanted = wheel.motorTorque / wheel.radius;
  const float drive = std::clamp(wanted, -grip, grip);
  // With a grip of 1350 N and 1620 N wanted, the drive stays at 1350 and the slip is 270 / 1350 =
  // 0.2.
  wheel.groundHit = WheelHit{normal, grip > 0 ? (wanted - drive) / grip : 0, sharpestTurn};
  pushes.emplace_back(arm, (normal * load + forward * drive) * kStep);

  // At 900 N of load and the default grip, a torque above 67.5 Nm locks the wheel, and its braking
  // force falls from at most 1350 N to 720 N.
  const bool locked = wheel.brakeTorque > grip * wheel.radius;
  const float brake = locked ? wheel.lockedGrip * load : wheel.brakeTorque / wheel.radius;
  const float room = height - wheel.leastHeight;
  // With room left, the body may sink by just that much in this step. An overlap of 0.01 m instead
  // asks for a rise of 0.002 m, since undoing it at once would throw the body up.
  const float leastRise = -room / kStep * (room < 0 ? kBumpRecovery : 1);
  holds.push_back({arm, normal, leastRise, 0, std::numeric_limits<float>::max()});
  holds.push_back({arm, glm::cross(normal, forward), 0, -grip * kStep, grip * kStep});
  if (brake > 0) holds.push_back({arm, forward, 0, -brake * kStep, brake * kStep});
}

// Each impulse disturbs the speeds that the other holds have just set, so several rounds bring
// them closer to agreement.
void Chassis::HoldRoad() {
  for (int i = 0; i < kIterations; ++i) {
    for (Hold& hold : holds) Enforce(hold);
  }
}

void Chassis::Enforce(Hold& hold) {
  const Vec3 lever = glm::cross(hold.arm, hold.direction);
  const float give = body.inverseMass + glm::dot(lever, body.inverseInertia * lever);
  const float needed = (hold.speed - SpeedAt(hold.arm, hold.direction)) / give;
  // The limit is on the sum, so a later round can take back what an earlier one gave. With 8
  // given, 5 needed and at most 10 allowed, this round pushes 2.
  const float sum = std::clamp(hold.sum + needed, hold.least, hold.most);
  Push(hold.arm, hold.direction * (sum - hold.sum));
  hold.sum = sum;
}

float Chassis::SpeedAt(const Vec3& arm, const Vec3& direction) const {
  return glm::dot(rigidbody.velocity + glm::cross(rigidbody.angularVelocity, arm), direction);
}

void Chassis::Push(const Vec3& arm, const Vec3& impulse) {
  rigidbody.velocity += impulse * body.inverseMass;
  rigidbody.angularVelocity += body.inverseInertia * glm::cross(arm, impulse);
}

}  // namespace physics
