/*
 * Casts a ray through the Bullet world and turns the closest hit into a point, a normal and a
 * distance.
 */
#include "engine/physics/Raycast.h"

#include "engine/physics/internal/Solids.h"

namespace physics {

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length,
                              LayerMask layers) {
  if (length <= 0) return std::nullopt;
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + direction * length);
  btCollisionWorld::ClosestRayResultCallback nearest(from, to);
  // Bullet also tests the ray's group against the body's own mask; a full group passes for a body
  // that collides with anything at all.
  nearest.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
  nearest.m_collisionFilterMask = layers.bits;
  Solids::Get().World().rayTest(from, to, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  // The fraction is of the whole ray: 0.25 of a 2 m ray is 0.5 m.
  return RayHit{FromBullet(nearest.m_hitPointWorld),
                Direction(FromBullet(nearest.m_hitNormalWorld)),
                length * nearest.m_closestHitFraction};
}

}  // namespace physics
