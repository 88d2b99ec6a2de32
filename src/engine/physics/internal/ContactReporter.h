#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/SceneObject.h"

namespace physics {

/// Compares what touches after a step with what touched before, and tells the listeners.
class ContactReporter {
 public:
  void Report();

 private:
  struct Touch {
    Ref<SceneObject> a;
    Ref<SceneObject> b;
    Vec3 point{0};
    /// For how many steps before this one it has lasted.
    int age = 0;
  };

  /// Two objects in either order.
  struct Pair {
    Pair(const SceneObject* a, const SceneObject* b)
        : first(std::min(a, b)), second(std::max(a, b)) {}
    bool operator==(const Pair&) const = default;

    const SceneObject* first;
    const SceneObject* second;
  };

  struct PairHash {
    size_t operator()(const Pair& pair) const;
  };

  /// Touches in the order found, and where each pair is among them.
  struct TouchList {
    const Touch* Find(const SceneObject* a, const SceneObject* b) const;
    void Clear();

    std::vector<Touch> touches;
    std::unordered_map<Pair, size_t, PairHash> places;
  };

  /// The pairs of objects that touch now and did after the step before.
  struct Touches {
    void BeginStep();
    void Add(SceneObject& a, SceneObject& b, const Vec3& point);

    TouchList current;
    TouchList previous;
  };

  void FindCollisions();
  void ReportCollisions() const;
  void ReportOverlaps() const;

  Touches collisions;
  Touches overlaps;
};

}  // namespace physics
