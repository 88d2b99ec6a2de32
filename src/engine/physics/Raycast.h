#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Layer.h"

namespace physics {

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance;
};

/// The nearest solid collider of those layers along a unit direction.
std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length,
                              LayerMask layers);

}  // namespace physics
