#include "engine/physics/Barrier.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shape.h"

namespace physics {
namespace {

constexpr float kDepthBelowRoad = 1;
/// Ends that differ by less than this many metres in height make a level rail: an end wall.
constexpr float kLeastDrop = 2;
/// Degrees off downhill from which a body is turned; one that has too little speed to slide along
/// the rail is turned further.
constexpr float kStuckAngle = 45;
constexpr float kStuckAngleWhenSlow = 10;
/// Metres a second.
constexpr float kSlow = 4;
/// Radians a second.
constexpr float kTurnRate = 2;

}  // namespace

REGISTER_TYPE(Barrier);

void Barrier::Describe(Fields& field) {
  Collider::Describe(field);
  field("points", points);
  field("height", height);
  field("thickness", thickness);
}

void Barrier::Build(Shape& shape) const {
  shape.AddChain(points, {0, -kDepthBelowRoad, thickness, kDepthBelowRoad + height});
}

void Barrier::OnCollisionStay(const Collision& collision) {
  if (!collision.body) return;
  const Vec3 heading = ProjectOnPlane(collision.other.transform.Forward(), kUp);
  const Vec3 downhill = ProjectOnPlane(DownhillAt(collision.point), kUp);
  const bool isSlow = glm::length(collision.body->velocity) < kSlow;
  if (AngleBetween(heading, downhill) <= (isSlow ? kStuckAngleWhenSlow : kStuckAngle)) return;
  collision.body->angularVelocity.y = glm::cross(heading, downhill).y < 0 ? -kTurnRate : kTurnRate;
}

Vec3 Barrier::DownhillAt(const Vec3& worldPoint) const {
  const float drop = points.front().y - points.back().y;
  if (std::abs(drop) < kLeastDrop) return Vec3(0);

  const Vec3 point = GetTransform().ToOwnSpace(worldPoint);
  const auto nearest =
      std::ranges::min_element(points.begin(), points.end() - 1, {},
                               [&](const Vec3& corner) { return glm::distance(corner, point); });
  return GetTransform().Rotation() * ((nearest[1] - nearest[0]) * drop);
}

}  // namespace physics
