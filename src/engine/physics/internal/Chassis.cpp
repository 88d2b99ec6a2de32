#include "engine/physics/internal/Chassis.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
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

void Chassis::FeelRoad(const Pose& pose, const Vec3& centre, const Vec3& inverseInertia,
                       float inverseMass) {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const glm::mat3 scaled(axes[0] * inverseInertia.x, axes[1] * inverseInertia.y,
                         axes[2] * inverseInertia.z);
  worldInverseInertia = scaled * glm::transpose(axes);
  bodyInverseMass = inverseMass;
  holds.clear();
  pushes.clear();

  const Vec3 up = axes[1];
  for (const Ref<WheelCollider>& wheel : wheels) {
    const Vec3 mount = wheel->GetTransform().Position();
    const float reach = kRayLift + wheel->slackHeight + wheel->radius;
    const auto hit = Raycast(mount + up * kRayLift, -up, reach, {Layer::Road});
    wheel->groundHit.reset();
    if (!hit) continue;
    const Vec3 arm = ProjectOnPlane(mount - pose.ToWorld(centre), up);
    Press(*wheel, arm, hit->distance - kRayLift, hit->normal, pose.rotation);
  }
  // Only now, so that every damper has seen the same motion.
  for (const auto& [arm, impulse] : pushes) Push(arm, impulse);
}

void Chassis::Press(WheelCollider& wheel, const Vec3& arm, float height, const Vec3& normal,
                    const Quat& rotation) {
  const Vec3 heading = rotation * RotationAbout(kUp, wheel.steerAngle) * kForward;
  const Vec3 forward = Direction(ProjectOnPlane(heading, normal));
  const float load = std::max(
      0.f, wheel.spring * (wheel.slackHeight - height) - wheel.damper * SpeedAt(arm, normal));
  const float grip = wheel.grip * load;

  const float wanted = wheel.motorTorque / wheel.radius;
  const float drive = std::clamp(wanted, -grip, grip);
  wheel.groundHit = WheelHit{normal, grip > 0 ? (wanted - drive) / grip : 0};
  pushes.emplace_back(arm, (normal * load + forward * drive) * kStep);

  const bool locked = wheel.brakeTorque > grip * wheel.radius;
  const float brake = locked ? wheel.lockedGrip * load : wheel.brakeTorque / wheel.radius;
  const float room = height - wheel.leastHeight;
  const float leastRise = -room / kStep * (room < 0 ? kBumpRecovery : 1);
  holds.push_back({arm, normal, leastRise, 0, std::numeric_limits<float>::max()});
  holds.push_back({arm, glm::cross(normal, forward), 0, -grip * kStep, grip * kStep});
  if (brake > 0) holds.push_back({arm, forward, 0, -brake * kStep, brake * kStep});
}

void Chassis::HoldRoad() {
  for (int i = 0; i < kIterations; ++i) {
    for (Hold& hold : holds) Enforce(hold);
  }
}

void Chassis::Enforce(Hold& hold) {
  const Vec3 lever = glm::cross(hold.arm, hold.direction);
  const float give = bodyInverseMass + glm::dot(lever, worldInverseInertia * lever);
  const float needed = (hold.speed - SpeedAt(hold.arm, hold.direction)) / give;
  const float sum = std::clamp(hold.sum + needed, hold.least, hold.most);
  Push(hold.arm, hold.direction * (sum - hold.sum));
  hold.sum = sum;
}

float Chassis::SpeedAt(const Vec3& arm, const Vec3& direction) const {
  return glm::dot(rigidbody.velocity + glm::cross(rigidbody.angularVelocity, arm), direction);
}

void Chassis::Push(const Vec3& arm, const Vec3& impulse) {
  rigidbody.velocity += impulse * bodyInverseMass;
  rigidbody.angularVelocity += worldInverseInertia * glm::cross(arm, impulse);
}

}  // namespace physics
