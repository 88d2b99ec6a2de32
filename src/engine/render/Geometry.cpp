/*
 * Packs the separate vertex lists of a mesh into one interleaved buffer, and supplies small
 * geometric helpers. The first Draw calls Upload, which registers each non-empty list with an
 * Interleaver and keeps the resulting buffer; later draws reuse it. Upload then frees the colours,
 * normals and texture coordinates.
 */
#include "engine/render/Geometry.h"

#include <cstring>

namespace render {
namespace {

/// Gathers lists of vertex fields into whole vertices.
class Interleaver {
 public:
  template <class Field>
  void Add(int location, int count, Attribute::Type type, const std::vector<Field>& values) {
    if (values.empty()) return;
    // The stride so far is the field's offset: after a position of three floats, the next field
    // starts at byte 12.
    attributes.push_back({location, count, type, stride});
    // Only a pointer is kept, so the lists must stay unchanged until Upload has copied them.
    columns.push_back({std::as_bytes(std::span(values)).data(), sizeof(Field)});
    stride += sizeof(Field);
  }

  VertexBuffer Upload(std::size_t vertexCount) const {
    std::vector<std::byte> bytes(vertexCount * stride);
    std::byte* next = bytes.data();
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
      for (const Column& column : columns) {
        std::memcpy(next, column.data + vertex * column.size, column.size);
        next += column.size;
      }
    }
    VertexBuffer buffer(stride, attributes);
    buffer.SetVertices(bytes);
    return buffer;
  }

 private:
  struct Column {
    const std::byte* data;
    std::size_t size;
  };

  std::vector<Attribute> attributes;
  std::vector<Column> columns;
  std::size_t stride = 0;
};

}  // namespace

Bounds Bounds::Transformed(const Mat4& transform) const {
  const Vec3 centre = transform * Vec4(Centre(), 1);
  const Vec3 half = HalfSize();
  Vec3 reach{0};
  // Each half-axis adds its absolute reach, so no corner needs visiting: half sizes (1, 2, 0)
  // turned a quarter about z reach (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {centre - reach, centre + reach};
}

float Bounds::DistanceTo(const Vec3& point) const {
  return glm::distance(point, glm::clamp(point, min, max));
}

Pixel ToPixel(const Color& color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Vertices::Add(const Vec3& position, const Color& color) {
  positions.push_back(position);
  colors.push_back(ToPixel(color));
}

void Vertices::JoinRows(unsigned columns) {
  for (unsigned i = 0; i + columns + 1 < positions.size(); ++i) {
    // The last vertex of a row has no right neighbour. With 3 columns and 9 vertices, 2 is
    // skipped, while 0 gives (0, 3, 1) and (1, 3, 4).
    if ((i + 1) % columns == 0) continue;
    indices.insert(indices.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
  }
}

void Geometry::Draw(std::span<const unsigned> indices) const {
  if (!buffer) Upload();
  buffer->Draw(vertices.shape, indices);
}

void Geometry::Upload() const {
  using enum Attribute::Type;
  Interleaver fields;
  fields.Add(0, 3, Float, vertices.positions);
  fields.Add(1, 4, UnitByte, vertices.colors);
  fields.Add(2, 3, Float, vertices.normals);
  fields.Add(3, 2, Float, vertices.uvs);
  fields.Add(4, 4, Byte, vertices.joints);
  fields.Add(5, 4, UnitByte, vertices.weights);
  buffer = fields.Upload(vertices.positions.size());
  // Another thread may be sifting the rest meanwhile.
  vertices.colors = {};
  vertices.normals = {};
  vertices.uvs = {};
}

}  // namespace render
