/*
 * Steers a bot at a point near its target and sets its speed by how cautious it should be. Each
 * late frame Drive() combines Throttle() and AimPoint(), both of which read the giving-way state
 * that OnCollisionStay() writes and which lapses by game time. Bumps and weapons lead to ToDie(),
 * which starts a repeating loss of top speed; From_Death_To_Life() cancels it before the bot rides
 * on. A bot brakes until it has a target and m_Driving is set, which SetTarget() does together.
 */
#include "race/riders/CarAIControl.h"

#include <algorithm>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Integers.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "race/flow/Tags.h"
#include "race/respawn/EnemySpawn.h"
#include "race/riders/CarUserControl.h"
#include "race/riders/EnableDisableRig.h"
#include "race/vehicle/CarController.h"

namespace {

constexpr const char* kSlowing = "DownSpeed";
constexpr float kSlowingShare = 0.1f;
/// Newton seconds.
constexpr float kFallImpulse = 100;
constexpr float kGiveWaySeconds = 1;

float DegreesToTheRight(const Vec3& ownPoint) {
  return glm::degrees(std::atan2(ownPoint.x, ownPoint.z));
}

}  // namespace

REGISTER_TYPE(CarAIControl);

void CarAIControl::Describe(Fields& field) {
  RacerControl::Describe(field);
  field("m_CautiousSpeedFactor", m_CautiousSpeedFactor);
  field("m_CautiousMaxAngle", m_CautiousMaxAngle);
  field("m_CautiousMaxDistance", m_CautiousMaxDistance);
  field("m_CautiousAngularVelocityFactor", m_CautiousAngularVelocityFactor);
  field("m_SteerSensitivity", m_SteerSensitivity);
  field("m_AccelSensitivity", m_AccelSensitivity);
  field("m_BrakeSensitivity", m_BrakeSensitivity);
  field("m_LateralWanderDistance", m_LateralWanderDistance);
  field("m_LateralWanderSpeed", m_LateralWanderSpeed);
  field("m_AccelWanderAmount", m_AccelWanderAmount);
  field("m_AccelWanderSpeed", m_AccelWanderSpeed);
  field("m_BrakeCondition", m_BrakeCondition);
  field("m_Driving", m_Driving);
  field("m_Target", m_Target);
  field("m_StopWhenTargetReached", m_StopWhenTargetReached);
  field("m_ReachTargetThreshold", m_ReachTargetThreshold);
  field("_enemy", _enemy);
  field.State("m_AvoidOtherCarTime", m_AvoidOtherCarTime);
  field.State("m_AvoidOtherCarSlowdown", m_AvoidOtherCarSlowdown);
  field.State("m_AvoidPathOffset", m_AvoidPathOffset);
  field.State("lastSteer", lastSteer);
  field.State("AttackCount", AttackCount);
}

void CarAIControl::OnCreate() {
  RacerControl::OnCreate();
  // Picks this bot's own line through the noise, so bots that read it at the same moment wander
  // differently.
  m_RandomPerlin = Random::Value() * 100;
}

void CarAIControl::SetTarget(SceneObject& target) {
  m_Target = &target;
  m_Driving = true;
}

void CarAIControl::OnLateFrame() {
  // A bot with no target, one that has arrived and one that has fallen are all held back here. A
  // bot still waiting for the start gets no Move() call from this method.
  if (!m_Target || !m_Driving || _die) {
    m_Car->Move(0, 0, -1, 1);
  } else if (!WaitsForStart()) {
    Drive();
  }
}

void CarAIControl::Drive() {
  const float throttle = Throttle();
  const Vec3 aim = AimPoint();
  // With the default sensitivity of 0.05, steering reaches its limit at 20 degrees off the aim
  // point.
  const float steer = std::clamp(DegreesToTheRight(aim) * m_SteerSensitivity, -1.f, 1.f);
  m_Car->Move(steer, throttle, throttle, 0);
  // Arrival is measured to the shifted aim point, not to the target itself. Driving then stays off
  // until SetTarget() is called again.
  if (m_StopWhenTargetReached && glm::length(aim) < m_ReachTargetThreshold) m_Driving = false;

  lastSteer = Lerp(lastSteer, 3 * steer, 0.3f);
  Animate(lastSteer, throttle);
}

bool CarAIControl::IsAvoiding() const {
  return Clock::GameTime() < m_AvoidOtherCarTime;
}

// Takes the larger of two cautions, one from the board's spin and one from the distance or the
// bend. With the defaults, a spin of one radian a second counts as 30 degrees out of 50, a caution
// of 0.6.
float CarAIControl::Caution() const {
  if (m_BrakeCondition == BrakeCondition::NeverBrake) return 0;
  const Transform& target = m_Target->transform;
  const float spin = glm::length(_rig->angularVelocity) * m_CautiousAngularVelocityFactor;
  const float spinCaution = InverseLerp(0, m_CautiousMaxAngle, spin);

  if (m_BrakeCondition == BrakeCondition::TargetDistance) {
    const float distance = glm::distance(target.Position(), GetTransform().Position());
    // The limits are reversed so that caution grows as the target nears: with the default 100
    // metres it is 0 at 100, 0.75 at 25 and 1 at the target.
    return std::max(spinCaution, InverseLerp(m_CautiousMaxDistance, 0, distance));
  }
  // Below a tenth of top speed the direction of travel says little and is undefined at rest, so
  // the way the board faces is used instead.
  const bool isUnderWay = glm::length(_rig->velocity) > m_Car->MaxSpeed() * 0.1f;
  const Vec3 heading = isUnderWay ? _rig->velocity : GetTransform().Forward();
  const float bend = AngleBetween(target.Forward(), heading);
  return std::max(spinCaution, InverseLerp(0, m_CautiousMaxAngle, bend));
}

float CarAIControl::Throttle() const {
  // A caution of 0.75 with the default factor of 0.05 leaves 1 - 0.75 * 0.95, or about 29 percent,
  // of top speed.
  float desired = m_Car->MaxSpeed() * Lerp(1.f, m_CautiousSpeedFactor, Caution());
  if (IsAvoiding()) desired *= m_AvoidOtherCarSlowdown;
  const float shortfall = desired - m_Car->CurrentSpeed();
  // Too fast gives a negative shortfall and so a brake value. By default one mile an hour too fast
  // already brakes fully, while full throttle takes 25 too slow.
  const float sensitivity = shortfall < 0 ? m_BrakeSensitivity : m_AccelSensitivity;
  // Wander() lies in [0, 1], so the default amount of 0.1 scales the result by 0.9 to 1.
  const float effort = 1 - m_AccelWanderAmount + Wander(m_AccelWanderSpeed) * m_AccelWanderAmount;
  return std::clamp(shortfall * sensitivity, -1.f, 1.f) * effort;
}

Vec3 CarAIControl::AimPoint() const {
  // Giving way replaces the wander rather than adding to it, so the bot keeps to the chosen side.
  // Otherwise the noise is stretched to [-1, 1] and gives up to 3 metres either way by default.
  const float shift = IsAvoiding()
                          ? m_AvoidPathOffset
                          : (2 * Wander(m_LateralWanderSpeed) - 1) * m_LateralWanderDistance;
  const Transform& target = m_Target->transform;
  return GetTransform().ToOwnSpace(target.Position() + target.Right() * shift);
}

float CarAIControl::Wander(float rate) const {
  return PerlinNoise(static_cast<float>(Clock::GameTime()) * rate, m_RandomPerlin);
}

void CarAIControl::OnCollisionEnter(const physics::Collision& collision) {
  if (!_die && pl && IsFatalBump(collision)) ToDie();
}

void CarAIControl::OnCollisionStay(const physics::Collision& collision) {
  if (!collision.other.FindComponent<CarAIControl>()) return;
  const Vec3 other = GetTransform().ToOwnSpace(collision.other.transform.Position());
  // Each step of contact renews the time, so the bot gives way until one second after the last
  // touch.
  m_AvoidOtherCarTime = Clock::GameTime() + kGiveWaySeconds;
  // Only the bot that has the other one in front halves its speed; the one ahead keeps its own, so
  // the two draw apart.
  m_AvoidOtherCarSlowdown = AngleBetween(kForward, other) < 90 ? 0.5f : 1;
  // Aims away from the other bot: one on the right gives a negative shift, to the left.
  m_AvoidPathOffset = m_LateralWanderDistance * (DegreesToTheRight(other) >= 0 ? -1 : 1);
}

void CarAIControl::OnTriggerEnter(SceneObject& other) {
  if (other.tag == FINISH_TAG) {
    _finish = true;
    SlowDownEvery(FINISH_TIME);
  } else if (other.tag == WEAPON_TAG && !_die) {
    // A weapon belongs to the player if his control sits above it in the hierarchy. Any other
    // weapon fells the bot too, but is not counted.
    if (other.FindInParents<CarUserControl>()) CountFallToPlayer();
    ToDie();
  }
}

void CarAIControl::CountFallToPlayer() {
  // Read each time: the other bots add to the same entry.
  AttackCount = AddWithinLimits(Saved::Int(ATTACK_COUNT_KEY, 0), 1);
  OnDieByPlayerWeapon.Raise();
  // Saved after the event, so a listener that reads the stored count during it still finds the old
  // total.
  PlayerPrefsHelper::SetInt(ATTACK_COUNT_KEY, AttackCount);
}

void CarAIControl::SlowDownEvery(float seconds) {
  CallEvery(kSlowing, seconds, seconds, [this] { DownSpeed(); });
}

void CarAIControl::DownSpeed() {
  m_Car->LowerTopSpeed(kSlowingShare);
}

// Does not test _die itself; the collision and trigger handlers do so before they call it.
void CarAIControl::ToDie() {
  if (const auto voice = PickFallVoice()) PlayBotSound(voice, Object());
  Fall(kFallImpulse);
  SlowDownEvery(DIE_TIME);
}

void CarAIControl::From_Death_To_Life() {
  // Without this the repeating call would go on lowering the top speed of a bot that is riding
  // again.
  CancelCalls(kSlowing);
  Remount();
  _anim->Play("_StartRiding");
  _enemy->Respawn();
}
