#pragma once

#include <span>
#include <vector>

#include "engine/render/Geometry.h"

namespace render {

/// Picks out the triangles of a mesh that can show. A software rasterizer takes several times as
/// long to find that one does not, and slows down for a whole batch when one needs clipping.
class TriangleSieve {
 public:
  /// Which windings on the screen count as fronts.
  struct Fronts {
    bool clockwise = true;
    bool counterClockwise = false;
  };

  /// The indices of the fronts in view, without those that fall between the `grid` columns and rows
  /// of samples; those that need clipping come last. They last until the next call.
  std::span<const unsigned> Sift(const Geometry& geometry, const Mat4& toClip, const Vec2& grid,
                                 Fronts fronts);
  /// The same for a skinned mesh, posed by `jointRows` (three matrix rows for each joint); all
  /// of a mesh that has no joints.
  std::span<const unsigned> Sift(const Geometry& geometry, std::span<const Vec4> jointRows,
                                 const Mat4& worldToClip, const Vec2& grid, Fronts fronts);

 private:
  struct Corner {
    /// In samples from the bottom left.
    Vec2 place;
    /// A bit for each side of the view that it lies beyond.
    unsigned beyond;
  };

  void Project(std::span<const Vec3> positions, const Mat4& toClip, const Vec2& grid);
  std::span<const unsigned> Pick(std::span<const unsigned> indices, Fronts fronts);

  std::vector<Vec3> posed;
  std::vector<Corner> corners;
  std::vector<unsigned> kept;
  std::vector<unsigned> clipped;
};

}  // namespace render
