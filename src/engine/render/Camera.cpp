/*
 * Builds the camera's projection from its object's transform and the window's size, and uses the
 * same matrix to place world points on the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Window.h"

namespace render {

REGISTER_TYPE(Camera);

void Camera::Describe(Fields& field) {
  field("fieldOfView", fieldOfView);
  field("minAspect", minAspect);
  field("nearClip", nearClip);
  field("farClip", farClip);
  field("background", background);
}

Mat4 Camera::WorldToClip() const {
  const Vec2 size = Window::Size();
  const Mat4 turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
  const float aspect = size.x / size.y;
  // Half the view's height at distance 1. With minAspect 1.6 in a window of aspect 0.8 it doubles,
  // which keeps the width that aspect 1.6 would show.
  const float halfHeight =
      std::tan(glm::radians(fieldOfView) / 2) * std::max(1.f, minAspect / aspect);
  return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearClip, farClip) *
         glm::translate(turn, -GetTransform().Position());
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec4 clip = WorldToClip() * Vec4(point, 1);
  // A point in the camera's own plane would divide by zero. Behind the camera w is negative, so
  // callers must check z before using x and y.
  if (clip.w == 0) return Vec3{0};
  return {(Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Window::Size()), clip.w};
}

}  // namespace render
