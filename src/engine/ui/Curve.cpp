/*
 * Shapes the share of time that has passed into eased progress, and blends between the two curve
 * points around a given time.
 */
#include "engine/ui/Curve.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(glm::radians(180 * t))) / 2;
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack:
      // At t = 0.5 InBack gives about -0.088, so this gives 1.088 and overshoots.
      return 1 - Eased(Ease::InBack, 1 - t);
  }
  return t;
}

void Curve::Describe(Fields& field) {
  field("points", points);
  field("smooth", smooth);
}

float Curve::Evaluate(float time) const {
  if (points.empty()) return 0;
  // Looks for a strictly later point, so of two points at one time the second counts, and the two
  // times blended below always differ.
  const auto next = std::ranges::find_if(points, [&](Vec2 point) { return point.x > time; });
  if (next == points.begin()) return next->y;
  const Vec2 previous = *std::prev(next);
  if (next == points.end()) return previous.y;
  const float t = InverseLerp(previous.x, next->x, time);
  return Lerp(previous.y, next->y, Eased(smooth ? Ease::InOutSine : Ease::Linear, t));
}

}  // namespace ui
