/*
 * Simulates a board on four wheels. Move runs one step: it clamps the inputs, sets the wheels'
 * torques, corrects the body's velocity directly and adapts the torque for the next call. OnStart
 * must have run before it, since it finds the body and applies the board's bonuses. The top speed
 * ties the parts together: LowerTopSpeed reduces it, the speed cap holds the body to it, and at 0
 * the board is parked.
 */
#include "race/vehicle/CarController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "race/boards/BoardView.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/Tags.h"
#include "race/flow/UIGameMenu.h"
#include "services/audio/UserSettings.h"

namespace {

constexpr float kKphPerMetreASecond = 3.6f;
/// The foot brake brakes above this speed (mph) and within this drift angle; otherwise it reverses.
constexpr float kLeastBrakingSpeed = 5;
constexpr float kGreatestBrakingDrift = 50;
/// A greater change of heading, in degrees, is a spin or the turn from 360 to 0, and is not aided.
constexpr float kGreatestAidedTurn = 10;
/// Miles an hour.
constexpr float kStandingSpeed = 1;
constexpr float kTractionStep = 10;

bool IsGrounded(const Ref<physics::WheelCollider>& wheel) {
  return wheel->GroundHit().has_value();
}

}  // namespace

REGISTER_TYPE(CarController);

void CarController::Describe(Fields& field) {
  field("m_CarDriveType", m_CarDriveType);
  field("m_WheelColliders", m_WheelColliders);
  field("m_CentreOfMassOffset", m_CentreOfMassOffset);
  field("m_MaximumSteerAngle", m_MaximumSteerAngle);
  field("m_SteerHelper", m_SteerHelper);
  field("m_TractionControl", m_TractionControl);
  field("m_FullTorqueOverAllWheels", m_FullTorqueOverAllWheels);
  field("m_ReverseTorque", m_ReverseTorque);
  field("m_Downforce", m_Downforce);
  field("m_SpeedType", m_SpeedType);
  field("m_Topspeed", m_Topspeed);
  field("m_SlipLimit", m_SlipLimit);
  field("m_BrakeTorque", m_BrakeTorque);
  field("speedUp", speedUp);
  field("CarCheck", CarCheck);
  field.State("playerSpeed", playerSpeed);
  field.State("m_SteerAngle", m_SteerAngle);
  field.State("m_CurrentTorque", m_CurrentTorque);
  field.State("PlayingAudio", PlayingAudio);
  field.State("CurrentSpeed", CurrentSpeed());
}

void CarController::OnStart() {
  m_AudioSource = FindComponent<audio::AudioSource>();
  m_Rigidbody = &GetComponent<physics::Rigidbody>();
  m_WheelColliders[0]->AttachedBody().SetCentreOfMass(m_CentreOfMassOffset);
  // Starts below the full torque by the share of traction control: 2000 with 0.25 starts at 1500,
  // and TractionControl raises it from there while the wheels grip.
  m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
  ApplyCharacteristics(GetComponent<BoardView>().Board->Characteristics());
  // Taken after the bonuses, so that LowerTopSpeed works in shares of the improved speed.
  playerSpeed = m_Topspeed;
}

// Each bonus is a share added to the value: a top speed of 200 with 0.1 becomes 220. The fields
// are changed in place, so a second call would add the bonuses again.
void CarController::ApplyCharacteristics(const BoardCharacteristics& bonus) {
  m_MaximumSteerAngle += m_MaximumSteerAngle * bonus.Manevrity();
  m_Topspeed += m_Topspeed * bonus.MaxSpeed();
  m_Downforce += m_Downforce * bonus.StopSpeed();
  speedUp += speedUp * bonus.SpeedUp();
}

float CarController::CurrentSpeed() const {
  return m_Rigidbody ? glm::length(m_Rigidbody->velocity) * kMphPerMetreASecond : 0;
}

void CarController::LowerTopSpeed(float share) {
  // The share is of the full speed, not of what remains: from 200, four calls with 0.25 give 150,
  // 100, 50 and 0.
  m_Topspeed = std::max(m_Topspeed - playerSpeed * share, 0.f);
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
  accelInput = Clamp01(accel);
  brakeInput = Clamp01(-footbrake);
  m_SteerAngle = std::clamp(steering, -1.f, 1.f) * m_MaximumSteerAngle;
  for (const auto& wheel : FrontWheels()) wheel->steerAngle = m_SteerAngle;

  // Comes before the handbrake and Park, since it rewrites the torques of all wheels and they
  // override its result.
  ApplyDrive(accelInput, brakeInput);
  if (m_Topspeed > 0) {
    SteerHelper();
    CapSpeed(brakeInput > 0 || handbrake > 0);
    ApplyHandbrake(Clamp01(handbrake));
  } else {
    Park();
  }
  AddDownForce();
  if (Object().tag == PLAYER_TAG) SetRollingSound(IsRollingAudibly());
  TractionControl();
  if (!CarCheck) KickStart();
}

CarController::Wheels CarController::DrivenWheels() const {
  if (m_CarDriveType == CarDriveType::FourWheelDrive) return m_WheelColliders;
  return m_CarDriveType == CarDriveType::FrontWheelDrive ? FrontWheels() : RearWheels();
}

void CarController::ApplyDrive(float accel, float footbrake) {
  const float drift = AngleBetween(GetTransform().Forward(), m_Rigidbody->velocity);
  const bool canBrake = CurrentSpeed() > kLeastBrakingSpeed && drift < kGreatestBrakingDrift;
  for (const auto& wheel : m_WheelColliders) {
    // Clears the undriven wheels as well, because reversing puts torque on all four.
    wheel->motorTorque = 0;
    wheel->brakeTorque = canBrake ? m_BrakeTorque * footbrake : 0;
  }

  const Wheels driven = DrivenWheels();
  for (const auto& wheel : driven) wheel->motorTorque = accel * m_CurrentTorque / driven.size();
  if (canBrake || footbrake == 0) return;
  // Too slow or drifting too far to brake, the pedal reverses and overrides the accelerator: at 3
  // mph, 0.5 gives each wheel half of m_ReverseTorque backwards.
  for (const auto& wheel : m_WheelColliders) wheel->motorTorque = -m_ReverseTorque * footbrake;
}

void CarController::ApplyHandbrake(float handbrake) {
  // Returns at 0 so that the foot brake's torque on the rear wheels stays.
  if (handbrake == 0) return;
  for (const auto& wheel : RearWheels()) wheel->brakeTorque = handbrake * m_MaxHandbrakeTorque;
}

void CarController::Park() {
  m_Rigidbody->velocity = Vec3(0);
  for (const auto& wheel : m_WheelColliders) {
    wheel->motorTorque = 0;
    wheel->brakeTorque = m_MaxHandbrakeTorque;
  }
}

void CarController::SteerHelper() {
  if (!std::ranges::all_of(m_WheelColliders, IsGrounded)) return;
  const float heading = ToEuler(GetTransform().Rotation()).y;
  // From 100 to 104 degrees the turn is 4, and with m_SteerHelper at 0.5 the velocity is turned by
  // 2. From 359 to 1 it is -358 and gives no aid, but the new heading is stored all the same.
  const float turn = heading - std::exchange(m_OldRotation, heading);
  if (std::abs(turn) >= kGreatestAidedTurn) return;
  m_Rigidbody->velocity = RotationAbout(kUp, turn * m_SteerHelper) * m_Rigidbody->velocity;
}

void CarController::CapSpeed(bool isBraking) {
  const float unit = m_SpeedType == SpeedType::MPH ? kMphPerMetreASecond : kKphPerMetreASecond;
  // The leap to the top speed would undo every step of braking.
  const bool mayLeap = m_SpeedType == SpeedType::MPH && !isBraking;
  Vec3& velocity = m_Rigidbody->velocity;
  // With a top speed of 200 mph and a speedUp of 2.5, speeds up to 80 m/s pass; a faster one is
  // set to 200 / 2.237, about 89.4 m/s.
  if (glm::length(velocity) * (mayLeap ? speedUp : unit) <= m_Topspeed) return;
  velocity = Direction(velocity) * (m_Topspeed / unit);
}

void CarController::AddDownForce() {
  m_Rigidbody->AddForce(-GetTransform().Up() * m_Downforce * glm::length(m_Rigidbody->velocity));
}

void CarController::TractionControl() {
  // Applied once for each driven wheel: with m_TractionControl at 0.25 the step is 2.5, so four
  // gripping wheels add 10 in a call, up to the full torque.
  const float step = kTractionStep * m_TractionControl;
  for (const auto& wheel : DrivenWheels()) {
    // A wheel in the air counts as not slipping, so it lets the torque recover.
    const float slip = IsGrounded(wheel) ? wheel->GroundHit()->forwardSlip : 0;
    if (slip >= m_SlipLimit && m_CurrentTorque >= 0) {
      m_CurrentTorque -= step;
    } else {
      m_CurrentTorque = std::min(m_CurrentTorque + step, m_FullTorqueOverAllWheels);
    }
  }
}

void CarController::KickStart() {
  if (CurrentSpeed() > kStandingSpeed || !FirstGameController::Instance->_start) return;
  // A top speed of 200 with a step of 0.02 s would give 4 m/s, about 9 mph, which is past the
  // standing speed and needs no further kick.
  m_Rigidbody->velocity = GetTransform().Forward() * m_Topspeed * Clock::kPhysicsStep;
}

bool CarController::IsRollingAudibly() const {
  return std::ranges::any_of(m_WheelColliders, IsGrounded) && !UIGameMenu::Instance->IsDecided() &&
         UserSettings::SoundVolume() > 0;
}

void CarController::SetRollingSound(bool on) {
  // Plays or stops only on a change, so a steady state leaves the source alone.
  if (std::exchange(PlayingAudio, on) == on) return;
  if (on) {
    m_AudioSource->Play();
  } else {
    m_AudioSource->Stop();
  }
}

void DampSideSlip(physics::Rigidbody& body) {
  // The factor is the cosine of the angle to the forward axis: 60 degrees off halves the speed,
  // and 90 stops the body. The absolute value lets it roll straight backwards undamped.
  body.velocity *= std::abs(glm::dot(body.GetTransform().Forward(), Direction(body.velocity)));
}
