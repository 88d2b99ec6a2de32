#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The road as the autopilot sees it: places are measured along and across its centre line.
class Course {
 public:
  struct Place {
    /// Metres from the start.
    float station = 0;
    /// Metres to the right of the centre line.
    float offset = 0;
  };

  explicit Course(const std::vector<Ref<SceneObject>>& waypoints);

  Place Locate(const Vec3& position) const;

  /// Radians, growing to the right without wrapping round.
  float Heading(float station) const;

  /// Radians a metre between two stations; positive to the right.
  float Curvature(float from, float to) const {
    return (Heading(to) - Heading(from)) / (to - from);
  }

  /// Radians by which a direction points to the right of the road.
  float AngleTo(const Vec3& direction, float station) const;

 private:
  struct Stretch {
    Vec3 start;
    Vec3 direction;
    float station;
    float length;
    float heading;

    float Middle() const { return station + length / 2; }
  };

  std::vector<Stretch> stretches;
};
