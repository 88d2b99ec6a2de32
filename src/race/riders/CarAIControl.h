#pragma once

#include "race/riders/RacerControl.h"

class EnemySpawn;

/// A bot's rider: steers at a target that runs ahead of it along the route, slows for bends,
/// wanders a little so that no two bots ride alike, and gives way to a bot it touches.
class CarAIControl final : public RacerControl {
 public:
  enum class BrakeCondition { NeverBrake, TargetDirectionDifference, TargetDistance };

  /// Seconds between slowing steps: after a fall, and after the finish.
  static constexpr float DIE_TIME = 0.05f;
  static constexpr float FINISH_TIME = 0.2f;
  static constexpr const char* ATTACK_COUNT_KEY = "AttackAchiev";

  void Describe(Fields& field) override;

  void SetTarget(SceneObject& target);

  void ToDie() override;
  void From_Death_To_Life() override;
  void DownSpeed();

  Event<> OnDieByPlayerWeapon;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnCollisionEnter(const physics::Collision& collision) override;
  void OnCollisionStay(const physics::Collision& collision) override;
  void OnTriggerEnter(SceneObject& other) override;

  void Drive();
  bool IsAvoiding() const;
  /// From 0 for full speed to 1.
  float Caution() const;
  float Throttle() const;
  /// In the bot's own space.
  Vec3 AimPoint() const;
  /// This bot's own slow noise, in [0, 1].
  float Wander(float rate) const;
  void SlowDownEvery(float seconds);
  void CountFallToPlayer();

  /// The share of its top speed that a fully cautious bot keeps.
  float m_CautiousSpeedFactor = 0.05f;
  /// The bend, in degrees, that makes it fully cautious.
  float m_CautiousMaxAngle = 50;
  /// Metres from the target at which caution begins.
  float m_CautiousMaxDistance = 100;
  /// Degrees of bend that a spin of one radian a second counts as.
  float m_CautiousAngularVelocityFactor = 30;
  /// Steering per degree off the target.
  float m_SteerSensitivity = 0.05f;
  /// Throttle and brake per mile an hour off the desired speed.
  float m_AccelSensitivity = 0.04f;
  float m_BrakeSensitivity = 1;
  /// Metres.
  float m_LateralWanderDistance = 3;
  float m_LateralWanderSpeed = 0.1f;
  float m_AccelWanderAmount = 0.1f;
  float m_AccelWanderSpeed = 0.1f;
  BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
  bool m_Driving = false;
  Ref<SceneObject> m_Target;
  bool m_StopWhenTargetReached = false;
  /// Metres.
  float m_ReachTargetThreshold = 2;
  Ref<EnemySpawn> _enemy;

  float m_RandomPerlin = 0;
  /// The game time until which the bot gives way, at what share of its speed, and by how many
  /// metres to the right.
  double m_AvoidOtherCarTime = 0;
  float m_AvoidOtherCarSlowdown = 0;
  float m_AvoidPathOffset = 0;
  float lastSteer = 0;
  /// How many bots the player had felled in all races when he last felled this one.
  int AttackCount = 0;
};
