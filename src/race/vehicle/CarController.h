#pragma once

#include <array>
#include <limits>
#include <span>

#include "engine/scene/Component.h"

namespace audio {
class AudioSource;
}
namespace physics {
class Rigidbody;
class WheelCollider;
}  // namespace physics
class BoardCharacteristics;

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class SpeedType { MPH, KPH };

/// A board as a four-wheeled vehicle: turns its rider's inputs into steering angles and torques,
/// and keeps it within its top speed.
class CarController final : public Component {
 public:
  static constexpr float kMphPerMetreASecond = 2.23693633f;

  void Describe(Fields& field) override;

  /// `steering` is in [-1, 1], `accel` and `handbrake` in [0, 1], `footbrake` in [-1, 0]; values
  /// beyond are cut off. At a crawl the foot brake reverses.
  void Move(float steering, float accel, float footbrake, float handbrake);

  /// Lowers the top speed by that share of its full value, down to 0.
  void LowerTopSpeed(float share);

  /// Move sets it anew at every step.
  void SetRollingSound(bool on);

  /// Miles an hour.
  float CurrentSpeed() const;
  float MaxSpeed() const { return m_Topspeed; }
  float MaxSteerAngle() const { return m_MaximumSteerAngle; }
  float CurrentSteerAngle() const { return m_SteerAngle; }
  float AccelInput() const { return accelInput; }
  float BrakeInput() const { return brakeInput; }

  /// In the unit of `m_SpeedType`; 0 stops the board.
  float m_Topspeed = 200;
  /// The full top speed of this board.
  float playerSpeed = 0;

 private:
  using Wheels = std::span<const Ref<physics::WheelCollider>>;

  void OnStart() override;

  void ApplyCharacteristics(const BoardCharacteristics& bonus);
  Wheels FrontWheels() const { return Wheels(m_WheelColliders).first(2); }
  Wheels RearWheels() const { return Wheels(m_WheelColliders).last(2); }
  Wheels DrivenWheels() const;

  void ApplyDrive(float accel, float footbrake);
  void ApplyHandbrake(float handbrake);
  void Park();
  void SteerHelper();
  void CapSpeed(bool isBraking);
  void AddDownForce();
  void TractionControl();
  void KickStart();
  bool IsRollingAudibly() const;

  CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
  /// The front two, then the rear two.
  std::array<Ref<physics::WheelCollider>, 4> m_WheelColliders;
  Vec3 m_CentreOfMassOffset{0};
  /// Degrees.
  float m_MaximumSteerAngle = 0;
  /// The share of a change of heading that the velocity follows at once.
  float m_SteerHelper = 0;
  float m_TractionControl = 0;
  // Newton metres.
  float m_FullTorqueOverAllWheels = 0;
  float m_ReverseTorque = 0;
  float m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
  float m_BrakeTorque = 0;
  /// Newtons per metre a second.
  float m_Downforce = 100;
  SpeedType m_SpeedType = SpeedType::MPH;
  float m_SlipLimit = 0;
  /// Above kMphPerMetreASecond, the board leaps to its top speed from just below it.
  float speedUp = kMphPerMetreASecond;
  /// Switches the kick start off.
  bool CarCheck = false;

  Ref<physics::Rigidbody> m_Rigidbody;
  Ref<audio::AudioSource> m_AudioSource;
  bool PlayingAudio = false;
  float m_SteerAngle = 0;
  /// The heading, in degrees, when the steering aid last ran.
  float m_OldRotation = 0;
  float m_CurrentTorque = 0;
  float accelInput = 0;
  float brakeInput = 0;
};

/// Slows a body by as much as its velocity points off its length: a board does not slide sideways.
void DampSideSlip(physics::Rigidbody& body);
