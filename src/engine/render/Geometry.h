#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Picture.h"

namespace render {

/// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Vec3 HalfSize() const { return (max - min) / 2.f; }

  /// The box around this one as `transform` places it.
  Bounds Transformed(const Mat4& transform) const;
  /// 0 for a point inside.
  float DistanceTo(const Vec3& point) const;
};

Pixel ToPixel(const Color& color);

/// Indexed triangles, or lines. A triangle (a, b, c) faces along (b - a) x (c - a). Positions and
/// colours are given for every vertex; each other list is either as long or empty.
struct Vertices {
  using Quad = std::array<std::uint8_t, 4>;

  void Add(const Vec3& position, const Color& color);

  /// Joins the vertices, taken as rows of `columns`, into a sheet.
  void JoinRows(unsigned columns);

  std::vector<Vec3> positions;
  std::vector<Pixel> colors;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Quad> joints;
  /// In 255ths.
  std::vector<Quad> weights;
  std::vector<unsigned> indices;
  VertexBuffer::Shape shape = VertexBuffer::Shape::Triangles;
};

/// Vertices ready to draw; they go to the graphics driver when they are first drawn.
class Geometry {
 public:
  Geometry() = default;
  explicit Geometry(Vertices vertices) : vertices(std::move(vertices)) {}

  const std::vector<Vec3>& Positions() const { return vertices.positions; }
  const std::vector<unsigned>& Indices() const { return vertices.indices; }
  const std::vector<Vertices::Quad>& Joints() const { return vertices.joints; }
  const std::vector<Vertices::Quad>& Weights() const { return vertices.weights; }

  /// Draws some or all of its shapes with the current program.
  void Draw(std::span<const unsigned> indices) const;

 private:
  void Upload() const;

  /// Only the positions, indices, joints and weights outlast the upload.
  mutable Vertices vertices;
  mutable std::optional<VertexBuffer> buffer;
};

}  // namespace render
