#pragma once

#include <vector>

#include "race/riders/RacerControl.h"

namespace render {
class CameraPivot;
class FollowCamera;
}  // namespace render
namespace ui {
class Button;
}

/// The player's rider: turns keys and on-screen buttons into smooth steering and throttle, attacks
/// the nearest bot, and decides when he falls.
class CarUserControl final : public RacerControl {
 public:
  /// Newton seconds.
  static constexpr float DEATH_FORCE = 50;
  /// Seconds for which the camera backs away from a fall.
  static constexpr float CAMERA_DIE_TIME = 1.2f;

  void Describe(Fields& field) override;

  // The on-screen buttons, pressed and released.
  void OnLeft() { _left = true; }
  void OffLeft() { _left = false; }
  void OnRight() { _right = true; }
  void OffRight() { _right = false; }
  void OnBrake() { _brake = true; }
  void OffBrake() { _brake = false; }
  bool IsBrake() const { return _brake; }
  void AttackButton();

  // What one physics step of a held key does.
  void Brake();
  void LeftRotate();
  void RightRotate();

  void ToDie() override;
  void From_Death_To_Life() override;
  /// One of the steps in which the board stops after the finish.
  void DownSpeed();

  Event<> onPlayerDies;

  /// Throttle in [-1, 1]; below 0 it brakes.
  float v = 0;
  /// Steering in [-0.5, 0.5].
  float h = 0;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const physics::Collision& collision) override;
  void OnTriggerEnter(SceneObject& other) override;

  void FindClosest();
  void ReadControls();
  void SetCameras(SceneObject& target, bool following);
  Routine PullCameraBack();

  std::vector<Ref<render::FollowCamera>> _autoC;
  std::vector<Ref<render::CameraPivot>> pivotCam;
  Ref<ui::Button> attackButton;

  bool _left = false;
  bool _right = false;
  bool _brake = false;
  /// The bots, and the nearest of them.
  std::vector<Ref<SceneObject>> gos;
  Ref<SceneObject> closest;
  RoutineHandle offsetPivotCam;
};
