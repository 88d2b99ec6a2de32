#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/Bullet.h"

class SceneObject;

namespace physics {

/// The pieces that colliders are made of, with their object's scale worked in.
class Shape {
 public:
  struct Piece {
    std::unique_ptr<btCollisionShape> form;
    /// Relative to the object.
    Pose pose;
  };

  explicit Shape(const SceneObject& object);

  void AddBox(const Vec3& size, const Pose& pose);

  /// Along the pose's y axis; `length` is from tip to tip.
  void AddCapsule(float radius, float length, const Pose& pose);

  /// One box per stretch of a polyline; `section` is seen along it, with the line at its origin.
  void AddChain(const std::vector<Vec3>& points, const Area& section);

  /// Three corners for each triangle.
  void AddTriangles(const std::vector<Vec3>& corners);

  const std::vector<Piece>& Pieces() const { return pieces; }

 private:
  /// The object's scale along the axes of a piece.
  Vec3 ScaleAlong(const Quat& rotation) const;

  Vec3 scale;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::vector<Piece> pieces;
};

}  // namespace physics
