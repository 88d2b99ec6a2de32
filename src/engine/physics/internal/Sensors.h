#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Shape.h"

namespace physics {

/// A trigger, or a moving collider that can enter one. Sensors are kept apart from the simulation,
/// in two trees: one of those that stand still, which cost nothing until a moving one comes near,
/// and one of those that move, so that finding what meets grows with their number, not its square.
class Sensor {
 public:
  using OverlapHandler = std::function<void(SceneObject&, SceneObject&)>;

  /// Tells `handler` the objects of every two overlapping sensors of which one is a trigger.
  static void FindOverlaps(const OverlapHandler& handler);

  /// Sensors with the same `carrier` do not notice each other.
  Sensor(const Collider& collider, const SceneObject* carrier, bool moves);
  ~Sensor();

 private:
  /// One convex piece, in world space.
  struct Volume {
    const Sensor* sensor;
    const btConvexShape* form;
    btTransform transform;
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;
  };

  static bool Overlap(const Volume& a, const Volume& b);

  void FollowObject();
  /// The moving sensors whose bounds meet this one's and that come before it, in their order.
  std::span<const Sensor* const> EarlierMovingNeighbours() const;
  bool Notices(const Sensor& other) const;
  bool Touches(const Sensor& other) const;
  void FindStillOverlaps(const OverlapHandler& handler) const;

  SceneObject& object;
  const SceneObject* carrier;
  bool trigger;
  btDbvt& tree;
  Shape shape;
  std::vector<Volume> volumes;
  /// Among the moving sensors, in this step.
  size_t order = 0;
};

}  // namespace physics
