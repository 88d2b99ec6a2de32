#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class SceneObject;

/// Where a scene object is. "Local" means relative to its parent, all else is in world space.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Vec3& LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  const Vec3& LocalScale() const { return localScale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Moves along the object's own axes.
  void Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }

  /// Turns by Euler angles about the object's own axes.
  void Rotate(const Vec3& degrees);

  /// From the object's own space to the world.
  const Mat4& Matrix() const;
  Vec3 ToWorld(const Vec3& ownPoint) const { return Matrix() * Vec4(ownPoint, 1); }
  Vec3 ToOwnSpace(const Vec3& worldPoint) const;

  /// Differs from an earlier answer when the object, or one above it, has been moved since.
  std::uint32_t Revision() const;

 private:
  friend class SceneObject;

  void Invalidate();
  void Refresh() const;

  SceneObject& owner;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  mutable Mat4 worldMatrix{1};
  mutable Quat worldRotation = kNoRotation;
  mutable std::uint32_t revision = 0;
  /// When set, it is also set in everything below.
  mutable bool isStale = true;
};
