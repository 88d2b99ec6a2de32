/*
 * Shortens a mesh's index list before it is rasterized. A skinned mesh is first posed into
 * `posed`; Project then turns each vertex into a Corner once, and Pick judges the triangles by
 * looking those corners up. The scratch vectors are reused from call to call, so one sieve cannot
 * serve two calls at the same time.
 */
#include "engine/render/TriangleSieve.h"

#include <algorithm>

namespace render {
namespace {

// Only ever grows, so a vector may hold leftovers of a larger mesh past `size`; callers must go by
// their own count.
template <class T>
T* Room(std::vector<T>& scratch, std::size_t size) {
  if (scratch.size() < size) scratch.resize(size);
  return scratch.data();
}

/// Samples lie at the halves; the slack allows for the rasterizer's rounding.
bool SpansSample(float a, float b, float c) {
  // From 3.6 to 4.4 both casts give 4, so no sample is spanned; up to 4.6 they give 4 and 5, for
  // the sample at 4.5. The casts round down only because corners in view are never negative.
  constexpr float kSlack = 0.02f;
  return static_cast<int>(std::min({a, b, c}) + (0.5f - kSlack)) !=
         static_cast<int>(std::max({a, b, c}) + (0.5f + kSlack));
}

/// Free of branches, which no processor could predict here.
bool Shows(const Vec2& a, const Vec2& b, const Vec2& c, TriangleSieve::Fronts fronts) {
  // Twice the signed area, positive when counter-clockwise as y points up. A triangle without area
  // is no front either way.
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const bool isFront = ((area < 0) & fronts.clockwise) | ((area > 0) & fronts.counterClockwise);
  const bool spansColumn = SpansSample(a.x, b.x, c.x);
  const bool spansRow = SpansSample(a.y, b.y, c.y);
  return isFront & spansColumn & spansRow;
}

}  // namespace

void TriangleSieve::Project(std::span<const Vec3> positions, const Mat4& toClip, const Vec2& grid) {
  const Mat4 m = toClip;
  const Vec2 half = grid / 2.f;
  Corner* corner = Room(corners, positions.size());
  for (const Vec3& p : positions) {
    const Vec4 clip = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    // With w = 1, x = 2 and y = 0 the tests give 0b1101, flipped to 0b0010: beyond the right side.
    // A corner with w of 0 or less fails at least one test, so its meaningless `place` is never
    // read.
    const unsigned within = (clip.x > -clip.w) | (clip.x < clip.w) << 1 | (clip.y > -clip.w) << 2 |
                            (clip.y < clip.w) << 3;
    *corner++ = {Vec2(clip) / clip.w * half + half, within ^ 0b1111};
  }
}

std::span<const unsigned> TriangleSieve::Sift(const Geometry& geometry, const Mat4& toClip,
                                              const Vec2& grid, Fronts fronts) {
  Project(geometry.Positions(), toClip, grid);
  return Pick(geometry.Indices(), fronts);
}

std::span<const unsigned> TriangleSieve::Sift(const Geometry& geometry,
                                              std::span<const Vec4> jointRows,
                                              const Mat4& worldToClip, const Vec2& grid,
                                              Fronts fronts) {
  // As the skinning shader poses it. Models name only joints that their skins have; a joint beyond
  // the rows counts as nothing here.
  const std::span<const Vec3> positions = geometry.Positions();
  const std::span<const Vertices::Quad> joints = geometry.Joints();
  const std::span<const Vertices::Quad> weights = geometry.Weights();
  if (joints.size() != positions.size() || weights.size() != positions.size()) {
    return geometry.Indices();  // Posed some other way.
  }
  Vec3* next = Room(posed, positions.size());
  for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
    const Vec4 at(positions[vertex], 1);
    Vec3 sum{0};
    float total = 0;
    for (int i = 0; i < 4; ++i) {
      const float weight = weights[vertex][i];
      // Joint 2 uses rows 6 to 8 and so needs at least 9 rows.
      const std::size_t row = 3 * std::size_t{joints[vertex][i]};
      // Added before the range check, so a skipped joint does not raise the share of the others.
      total += weight;
      if (row + 3 > jointRows.size()) continue;
      sum += weight * Vec3(glm::dot(jointRows[row], at), glm::dot(jointRows[row + 1], at),
                           glm::dot(jointRows[row + 2], at));
    }
    *next++ = sum / total;
  }
  Project(std::span(posed).first(positions.size()), worldToClip, grid);
  return Pick(geometry.Indices(), fronts);
}

std::span<const unsigned> TriangleSieve::Pick(std::span<const unsigned> indices, Fronts fronts) {
  unsigned* next = Room(kept, indices.size());
  clipped.clear();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const std::array triangle{indices[i], indices[i + 1], indices[i + 2]};
    const Corner& a = corners[triangle[0]];
    const Corner& b = corners[triangle[1]];
    const Corner& c = corners[triangle[2]];
    if ((a.beyond | b.beyond | c.beyond) == 0) {
      // Written every time but kept only if `next` moves on; otherwise the following triangle
      // overwrites it. This spares a branch.
      std::ranges::copy(triangle, next);
      next += 3 * static_cast<std::ptrdiff_t>(Shows(a.place, b.place, c.place, fronts));
    } else if ((a.beyond & b.beyond & c.beyond) == 0) {
      // No side has all three corners beyond it, so part may be in view. Shows is not asked, since
      // it needs valid places.
      clipped.insert(clipped.end(), triangle.begin(), triangle.end());
    }
  }
  // There is room for these, as each triangle goes to one list at most.
  return {kept.data(), std::ranges::copy(clipped, next).out};
}

}  // namespace render
