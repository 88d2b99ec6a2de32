#pragma once

#include "Course.h"

/// Finds the key presses that bring a board into a lane, by trying them on a rough model of it.
class SteeringPlanner {
 public:
  enum class Key { Left = -1, None, Right };

  struct Board {
    Course::Place place;
    /// Radians to the right of the road.
    float angle = 0;
    /// Metres a second.
    float speed = 0;
    /// In [-0.5, 0.5].
    float steering = 0;
  };

  struct Plan {
    Key firstKey = Key::None;
    /// Metres from the centre line at the plan's worst moment.
    float widestOffset = 0;
  };

  /// `fullLock` is the curvature, in radians a metre, that a steering of 1 would give.
  SteeringPlanner(const Course& course, float fullLock) : course(course), fullLock(fullLock) {}

  Board Predict(Board board, Key key, float seconds) const;

  /// `interval` is the seconds for which each choice of key holds.
  Plan Search(const Board& board, float lane, float interval) const;

 private:
  const Course& course;
  float fullLock;
};
