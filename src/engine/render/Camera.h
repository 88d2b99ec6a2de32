#pragma once

#include "engine/scene/Rostered.h"

namespace render {

/// Looks along its object's forward axis. The camera that was enabled last fills the window.
class Camera final : public Rostered<Camera> {
 public:
  void Describe(Fields& field) override;

  Mat4 WorldToClip() const;

  /// Pixels from the window's bottom left corner, and in z the metres in front of the camera.
  Vec3 WorldToScreen(const Vec3& point) const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// In a window narrower than this, the view keeps its width and grows in height instead.
  float minAspect = 0;
  /// Metres.
  float nearClip = 0.3f;
  float farClip = 5000;
  /// Seen where there is no Environment.
  Color background{0.08f, 0.13f, 0.24f};
};

}  // namespace render
