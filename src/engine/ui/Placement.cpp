/*
 * Converts between screen pixels and a rectangle's own units through an origin and two edge
 * vectors. Distort changes those vectors, ToLocal inverts them, and Covers and Bounds are worked
 * out from them on each call. No result is stored, so the fields can change freely between calls.
 */
#include "engine/ui/Placement.h"

#include <cmath>

namespace ui {

void ReadValue(const Node& node, Insets& value, SceneObject*) {
  const Vec4 edges = node.IsScalar() ? Vec4(Fields::Read<float>(node)) : Fields::Read<Vec4>(node);
  value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ShowValue(const Insets& value, Node& node) {
  ::ShowValue(Vec4(value.bottomLeft, value.topRight), node);
}

// Relies on the enum's order, row by row from the top: MiddleRight is 5, so column 2 and row 1
// give (2, 1) / 2 = (1, 0.5).
Vec2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

Area AreaBetween(Vec2 min, Vec2 max) {
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Area Intersection(const Area& a, const Area& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return AreaBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
  const float determinant = right.x * up.y - right.y * up.x;
  // A rectangle scaled to nothing has no inverse. This point lies outside it, so Covers fails.
  if (determinant == 0) return {-1, -1};
  const Vec2 offset = pixel - origin;
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) /
         determinant;
}

Area Placement::Bounds() const {
  const Vec2 centre = ToScreen(size / 2.f);
  // Half the extent of both edges together: 100 by 40 units turned a quarter at density 1 reach
  // (20, 50) pixels from the centre.
  const Vec2 reach = (glm::abs(right * size.x) + glm::abs(up * size.y)) / 2.f;
  return AreaBetween(centre - reach, centre + reach);
}

bool Placement::Covers(Vec2 pixel) const {
  return clip.Contains(pixel) && AreaBetween({0, 0}, size).Contains(ToLocal(pixel));
}

float Placement::Detail() const {
  constexpr float kMostMagnification = 1.3f;
  return glm::length(right) > density * kMostMagnification ? 2 * density : density;
}

void Placement::Distort(Vec2 pivot, Vec2 scale, float radians) {
  // Leaves the axes untouched to the last bit, which IsPlain's exact comparison needs.
  if (scale == Vec2(1) && radians == 0) return;
  const Vec2 fixed = ToScreen(pivot);
  const Vec2 turnedRight = right * std::cos(radians) + up * std::sin(radians);
  up = (up * std::cos(radians) - right * std::sin(radians)) * scale.y;
  right = turnedRight * scale.x;
  // The axes have changed by now, so this shift puts the pivot back on the pixel it had before.
  origin += fixed - ToScreen(pivot);
}

}  // namespace ui
