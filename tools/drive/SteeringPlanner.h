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

  struct Handling {
    /// The curvature, in radians a metre, that a steering of 1 would give at a crawl.
    float fullLock;
    /// The greatest sideways acceleration, in m/s².
    float sharpestTurn;
  };

  SteeringPlanner(const Course& course, Handling handling) : course(course), handling(handling) {}

  /// Whether the board must slow down for the bend that lies ahead.
  bool IsTooFast(const Board& board) const;

  Board Predict(Board board, Key key, float seconds) const;

  /// `interval` is the seconds for which each choice of key holds.
  Plan Search(const Board& board, float lane, float interval) const;

 private:
  const Course& course;
  Handling handling;
};
