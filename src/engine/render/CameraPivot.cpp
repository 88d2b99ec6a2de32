/*
 * Slides a child camera along the line between the pivot and the camera's resting place. Late in
 * each frame a ray finds how much of that line is free, and the current share eases towards it.
 */
#include "engine/render/CameraPivot.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Raycast.h"

namespace render {

REGISTER_TYPE(CameraPivot);

void CameraPivot::Describe(Fields& field) {
  field("camera", camera);
  field("clearance", clearance);
  field("closestDistance", closestDistance);
  field("moveInTime", moveInTime);
  field("returnTime", returnTime);
}

void CameraPivot::OnCreate() {
  home = GetTransform().LocalPosition();
  cameraHome = camera->transform.LocalPosition();
}

void CameraPivot::OnEnable() {
  GetTransform().SetLocalPosition(home);
  share = 1;
}

void CameraPivot::OnLateFrame() {
  const float free = FreeShare();
  const float lag = free < share ? moveInTime : returnTime;
  // Closes about 63% of the gap once the frames add up to the lag, at any frame rate; a lag of
  // zero jumps.
  share = Lerp(share, free, lag > 0 ? 1 - std::exp(-Clock::FrameTime() / lag) : 1);
  camera->transform.SetLocalPosition(cameraHome * share);
}

float CameraPivot::FreeShare() const {
  using enum physics::Layer;
  const Vec3 pivot = GetTransform().Position();
  // Measured to the resting place, not to where the camera is now, so that drawing it in does not
  // alter the next result.
  const Vec3 way = GetTransform().ToWorld(cameraHome) - pivot;
  const float length = glm::length(way);
  if (length <= closestDistance) return 1;
  const auto hit =
      physics::Raycast(pivot, way / length, length + clearance, {Default, Road, Barrier});
  // With length 4, clearance 0.3 and a hit at 2.3, the share is 2 / 4 = 0.5.
  return hit ? std::max(hit->distance - clearance, closestDistance) / length : 1;
}

}  // namespace render
