#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

// The forms a collider can take. Sizes are in metres, in the object's own space.
namespace physics {

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

  Vec3 size{1};
  Vec3 center{0};
};

class SphereCollider final : public Collider {
 public:
  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

  float radius = 0.5f;
  Vec3 center{0};
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

  float radius = 0.5f;
  /// From tip to tip.
  float length = 2;
  Axis axis = Axis::Y;
  Vec3 center{0};
};

/// A band that stands on a polyline, for a zone that bends with the road.
class StripCollider final : public Collider {
 public:
  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

  std::vector<Vec3> points;
  float width = 1;
  float height = 1;
};

/// The triangles of a model, for solid scenery only.
class MeshCollider final : public Collider {
 public:
  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

 private:
  std::string model;
  /// Empty for the whole model.
  std::string node;
};

}  // namespace physics
