#pragma once

#include "engine/scene/Component.h"

/// A turntable that turns slowly by itself until a finger catches and spins it.
class PodiumRotator final : public Component {
 public:
  static constexpr auto MOUSE_X = "Mouse X";

  void Describe(Fields& field) override;

  /// Brings an angle that has just left [-180, 180] back into it.
  static float ClampAngle180(float angle);

 private:
  void OnStart() override { TakeYaw(); }
  void OnFrame() override { CamLogic(); }
  void OnDisable() override;

  void CamLogic();
  void TakeYaw();
  void UpdateCatch();
  bool IsPointerInCatchArea() const;

  // Where a moving finger catches it, in fractions of the screen.
  float leftX = 0.15f;
  float rightX = 0.85f;
  float bottomY = 0.15f;
  float topY = 0.85f;
  /// The idle rotation about its own axes, in degrees per real second.
  Vec3 vector3{0};

  /// The yaw, and the finger's last step of it, in degrees.
  float rotationX = 0;
  float deltaX = 0;
  bool cursorCatched = false;
  /// Such a touch drags a slider or a carousel, and must keep its pointer.
  bool isTouchOnWidget = false;
};
