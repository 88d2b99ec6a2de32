#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Window.h"

namespace render {

REGISTER_TYPE(Camera);

void Camera::Describe(Fields& field) {
  field("fieldOfView", fieldOfView);
  field("nearClip", nearClip);
  field("farClip", farClip);
  field("background", background);
}

Mat4 Camera::WorldToClip() const {
  const Vec2 size = Window::Size();
  const Mat4 turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearClip, farClip) *
         glm::translate(turn, -GetTransform().Position());
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec4 clip = WorldToClip() * Vec4(point, 1);
  if (clip.w == 0) return Vec3{0};
  return {(Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Window::Size()), clip.w};
}

}  // namespace render
