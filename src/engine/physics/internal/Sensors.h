#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Shape.h"

namespace physics {

/// A trigger, or a moving collider that can enter one. Sensors are kept apart from the simulation:
/// those that stand still sit in a tree and cost nothing until a moving one comes near.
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
  bool Notices(const Sensor& other) const;
  bool Touches(const Sensor& other) const;
  void FindStillOverlaps(const OverlapHandler& handler) const;

  SceneObject& object;
  const SceneObject* carrier;
  bool trigger;
  Shape shape;
  std::vector<Volume> volumes;
};

}  // namespace physics
