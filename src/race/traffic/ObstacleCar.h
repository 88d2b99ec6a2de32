#pragma once

#include "engine/navigation/Agent.h"
#include "engine/physics/Contacts.h"

enum class Side { Left, Right };

/// A traffic car. It drives to the target that it is given and fells the player when it hits him.
class ObstacleCar final : public Component, public physics::ContactListener {
 public:
  void Describe(Fields& field) override;

  void SetTarget(const Vec3& targetPoint, Side roadSide, bool withAligin);

  navigation::Agent& Agent() const { return GetComponent<navigation::Agent>(); }
  Side CurrentRoadSide() const { return currentRoadSide; }
  const Vec3& CurrentTarger() const { return currentTarget; }

  Event<> onHit;

 private:
  /// Seconds of real time.
  static constexpr float DELAY = 2;

  void OnEnable() override { AliginToParent(); }
  void OnTriggerEnter(SceneObject& other) override;

  /// Sets the body straight after a moment.
  void AliginToParent();

  /// The body, and its resting rotation.
  Ref<SceneObject> carObject;
  Quat quaternion = kNoRotation;

  Side currentRoadSide = Side::Left;
  Vec3 currentTarget{0};
};
