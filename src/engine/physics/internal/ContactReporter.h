#pragma once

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

  /// The pairs of objects that touch now and did after the step before.
  struct Touches {
    void BeginStep();
    void Add(SceneObject& a, SceneObject& b, const Vec3& point);

    std::vector<Touch> current;
    std::vector<Touch> previous;
  };

  static const Touch* Find(const std::vector<Touch>& touches, const SceneObject* a,
                           const SceneObject* b);

  void FindCollisions();
  void ReportCollisions() const;
  void ReportOverlaps() const;

  Touches collisions;
  Touches overlaps;
};

}  // namespace physics
