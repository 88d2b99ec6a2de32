#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace render {
namespace {

/// Metres by which the target must be off its course to count as teleported.
constexpr float kTeleport = 4;
constexpr float kZoomSpeed = 2;

/// The share of a gap that closes in `seconds`, whatever the frame rate.
float CatchUp(float speed, float seconds) {
  return 1 - std::exp(-speed * seconds);
}

}  // namespace

REGISTER_TYPE(FollowCamera);

void FollowCamera::Describe(Fields& field) {
  field("target", target);
  field("camera", camera);
  field("moveSpeed", moveSpeed);
  field("turnSpeed", turnSpeed);
  field("slopeShare", slopeShare);
  field("speedWidening", speedWidening);
  field("fullSpeed", fullSpeed);
}

void FollowCamera::SetTarget(SceneObject* newTarget) {
  if (target != newTarget) mustJump = true;
  target = newTarget;
}

void FollowCamera::OnStart() {
  if (camera) restingFieldOfView = camera->fieldOfView;
}

void FollowCamera::OnLateFrame() {
  if (!target) return;
  const float seconds = Clock::FrameTime();
  const Vec3 expected = GetTransform().Position() + velocity * seconds;
  if (mustJump || glm::distance(expected, target->transform.Position()) > kTeleport) {
    Jump();
  } else if (seconds > 0) {
    Follow(seconds);
    Zoom(seconds);
  }
}

Quat FollowCamera::Heading() const {
  return LookAlong(target->transform.Forward() * Vec3(1, slopeShare, 1));
}

void FollowCamera::Jump() {
  mustJump = false;
  velocity = Vec3{0};
  GetTransform().SetPosition(target->transform.Position());
  GetTransform().SetRotation(Heading());
  if (camera) camera->fieldOfView = restingFieldOfView;
}

/// A critically damped tracker: it evens out jolts, yet does not trail a target at steady speed.
void FollowCamera::Follow(float seconds) {
  Transform& rig = GetTransform();
  const Vec3 expected = rig.Position() + velocity * seconds;
  const Vec3 miss = target->transform.Position() - expected;
  const float share = CatchUp(moveSpeed, seconds);
  rig.SetPosition(expected + miss * (share * (2 - share)));
  velocity += miss * (share * share / seconds);
  rig.SetRotation(glm::slerp(rig.Rotation(), Heading(), CatchUp(turnSpeed, seconds)));
}

void FollowCamera::Zoom(float seconds) {
  if (!camera) return;
  const float pace = glm::smoothstep(0.f, fullSpeed, glm::length(velocity));
  camera->fieldOfView = Lerp(camera->fieldOfView, restingFieldOfView + speedWidening * pace,
                             CatchUp(kZoomSpeed, seconds));
}

}  // namespace render
