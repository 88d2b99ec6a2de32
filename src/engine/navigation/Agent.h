#pragma once

#include "engine/scene/Component.h"

namespace navigation {

class Surface;

/// Drives its object over the scene's Surface, facing the way it goes and lying on the road's
/// slope. It sets off from where the object is when the agent is enabled.
class Agent final : public Component {
 public:
  void Describe(Fields& field) override;

  /// Fails when the place is not on the surface, or the agent is not enabled.
  void SetDestination(const Vec3& destination);
  void ResetPath();
  void SetSpeed(float metresPerSecond);
  /// Brakes to a halt and stays there, whatever destinations follow.
  void Stop();

 private:
  friend class NavigationSystem;

  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  static constexpr int kNoSlot = -1;

  void OnEnable() override;
  void OnDisable() override;

  void ApplySettings() const;
  Pose OnTheRoad(const Vec3& position) const;
  void TakeStep();
  void ShowBetweenSteps(float blend) const;

  /// Metres a second, and metres a second squared.
  float speed = 15;
  float acceleration = 30;
  /// Metres; agents keep twice this far apart.
  float radius = 0.5f;
  bool isStopped = false;

  Ref<Surface> surface;
  /// In the surface's crowd.
  int slot = kNoSlot;
  /// Level and of unit length; zero until the first destination gives it.
  Vec3 heading{0};
  Pose previous;
  Pose current;
};

}  // namespace navigation
