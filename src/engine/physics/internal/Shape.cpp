/*
 * Builds Bullet shapes from collider dimensions, with the object's scale multiplied into their
 * sizes and offsets. The constructor reads that scale once from the object's matrix, and the Add
 * methods append pieces with it, so a later change of scale does not reach them.
 */
#include "engine/physics/internal/Shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace physics {

Shape::Shape(const SceneObject& object) {
  const Mat4& matrix = object.transform.Matrix();
  // The length of a matrix column is the scale along that axis, so a mirrored axis also comes out
  // positive.
  scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void Shape::AddBox(const Vec3& size, const Pose& pose) {
  const Vec3 halfSize = size * ScaleAlong(pose.rotation) / 2.f;
  pieces.push_back(
      {std::make_unique<btBoxShape>(ToBullet(halfSize)), {pose.position * scale, pose.rotation}});
}

void Shape::AddCapsule(float radius, float length, const Pose& pose) {
  const Vec3 stretch = ScaleAlong(pose.rotation);
  radius *= std::max(stretch.x, stretch.z);
  // Bullet's capsule height leaves out the caps: length 2 with radius 0.5 gives a shaft of 1.
  // Lengths within two radii give a sphere.
  const float shaft = std::max(length * stretch.y - 2 * radius, 0.f);
  pieces.push_back(
      {std::make_unique<btCapsuleShape>(radius, shaft), {pose.position * scale, pose.rotation}});
}

void Shape::AddChain(const std::vector<Vec3>& points, const Area& section) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 stretch = points[i] - points[i - 1];
    const Pose middle{points[i] - stretch / 2.f, LookAlong(stretch)};
    AddBox({section.Size(), glm::length(stretch)}, middle * Pose{{section.Centre(), 0}});
  }
}

void Shape::AddTriangles(const std::vector<Vec3>& corners) {
  if (corners.size() < 3) throw std::invalid_argument("a mesh collider has no triangles");
  // Bullet's shape keeps only a pointer to its mesh, so `meshes` must keep it alive as long as the
  // piece.
  btTriangleMesh& mesh = *meshes.emplace_back(std::make_unique<btTriangleMesh>());
  const auto corner = [&](size_t index) { return ToBullet(corners[index] * scale); };
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  pieces.push_back({std::make_unique<btBvhTriangleMeshShape>(&mesh, true), {}});
}

Vec3 Shape::ScaleAlong(const Quat& rotation) const {
  // With a scale of (2, 1, 1), a piece turned a quarter about y gets 2 along its forward axis and
  // 1 along its right.
  const auto along = [&](const Vec3& axis) { return glm::length(rotation * axis * scale); };
  return {along(kRight), along(kUp), along(kForward)};
}

}  // namespace physics
