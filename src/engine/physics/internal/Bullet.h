/*
 * Converts vectors, rotations and poses between the engine's glm types and Bullet's.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Pose.h"

namespace physics {

inline btVector3 ToBullet(const Vec3& v) {
  return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  // Bullet takes w last, whereas the Quat constructor used below takes it first; swapping them
  // gives a wrong rotation without an error.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

inline glm::mat3 FromBullet(const btMatrix3x3& m) {
  // glm builds a matrix from columns, while indexing a Bullet matrix yields rows.
  return {FromBullet(m.getColumn(0)), FromBullet(m.getColumn(1)), FromBullet(m.getColumn(2))};
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace physics
