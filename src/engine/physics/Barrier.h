#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"

namespace physics {

/// A rail: a chain of boxes to the right of a polyline. A board that runs into it nose first would
/// stick for good, so the rail turns such a body downhill.
class Barrier final : public Collider, public ContactListener {
 public:
  Barrier() { layer = Layer::Barrier; }

  void Describe(Fields& field) override;
  void Build(Shape& shape) const override;

 private:
  void OnCollisionStay(const Collision& collision) override;

  /// Along the rail towards its lower end, in world space; zero for a level rail.
  Vec3 DownhillAt(const Vec3& worldPoint) const;

  /// At road height, in the object's own space.
  std::vector<Vec3> points;
  float height = 3;
  float thickness = 2;
};

}  // namespace physics
