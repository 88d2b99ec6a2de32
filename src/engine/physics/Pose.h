/*
 * A rotation followed by a shift. In `a * b` the right side is applied first, so a chain of poses
 * reads from right to left.
 */
#pragma once

#include "engine/core/Math.h"

namespace physics {

struct Pose {
  Vec3 ToWorld(const Vec3& point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const {
    return {ToWorld(inner.position), rotation * inner.rotation};
  }
  Pose Inverse() const {
    // The conjugate undoes a rotation only at unit length, so `rotation` must stay normalised.
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
  }
  bool operator==(const Pose&) const = default;

  Vec3 position{0};
  Quat rotation = kNoRotation;
};

}  // namespace physics
