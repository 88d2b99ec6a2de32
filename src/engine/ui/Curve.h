#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace ui {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutCubic, InBack, OutBack };

/// How far a movement has come, from 0 to 1, at the share `t` of its time. Some overshoot.
float Eased(Ease ease, float t);

/// A value over time, through points in order of time; level before the first and after the last.
struct Curve {
  void Describe(Fields& field);

  /// 0 when there are no points.
  float Evaluate(float time) const;

  /// Time and value.
  std::vector<Vec2> points{{0, 0}, {1, 1}};
  /// Whether it comes to rest at each point instead of running straight to the next.
  bool smooth = false;
};

}  // namespace ui
