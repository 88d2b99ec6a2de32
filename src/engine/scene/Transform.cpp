/*
 * Stores each object's local pose and derives its world matrix and rotation only when they are
 * read. A setter marks the object and everything below it stale; the next read refreshes it, and
 * any stale parents first. Setters for the world pose convert to the parent's space and then use
 * the local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

void Transform::SetLocalPosition(const Vec3& position) {
  localPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
  localScale = scale;
  Invalidate();
}

Quat Transform::Rotation() const {
  if (isStale) Refresh();
  return worldRotation;
}

void Transform::SetPosition(const Vec3& position) {
  const SceneObject* parent = owner.Parent();
  SetLocalPosition(parent ? parent->transform.ToOwnSpace(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  const SceneObject* parent = owner.Parent();
  // For unit quaternions the conjugate is the inverse, so this takes the parent's turn out: 120
  // degrees wanted under a parent turned 90 about the same axis gives 30.
  SetLocalRotation(
      glm::normalize(parent ? glm::conjugate(parent->transform.Rotation()) * rotation : rotation));
}

void Transform::Rotate(const Vec3& degrees) {
  SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
}

const Mat4& Transform::Matrix() const {
  if (isStale) Refresh();
  return worldMatrix;
}

Vec3 Transform::ToOwnSpace(const Vec3& worldPoint) const {
  // Undoes rotation and scale after the offset, which needs a scale other than zero on every axis.
  return glm::inverse(glm::mat3(Matrix())) * (worldPoint - Position());
}

std::uint32_t Transform::Revision() const {
  if (isStale) Refresh();
  return revision;
}

void Transform::Invalidate() {
  if (isStale) return;
  isStale = true;
  for (SceneObject* child : owner.Children()) child->transform.Invalidate();
}

void Transform::Refresh() const {
  worldMatrix = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= localScale[axis];
  worldMatrix[3] = Vec4(localPosition, 1);
  worldRotation = localRotation;

  if (const SceneObject* parent = owner.Parent()) {
    worldMatrix = parent->transform.Matrix() * worldMatrix;
    // Reads the parent's field directly, which is up to date only because Matrix() has just
    // refreshed it.
    worldRotation = parent->transform.worldRotation * worldRotation;
  }
  isStale = false;
  ++revision;
}
