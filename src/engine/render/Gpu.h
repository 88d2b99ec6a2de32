#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Owners of OpenGL objects. Each can be constructed without a context and creates its object when
// it is first used, which must be while drawing.
namespace render {

class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GpuObject(Kind kind) : kind(kind) {}
  GpuObject(GpuObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
  GpuObject& operator=(GpuObject&& other) noexcept;
  ~GpuObject();

  bool Exists() const { return id != 0; }
  unsigned Id();

 private:
  Kind kind;
  unsigned id = 0;
};

/// A pair of GLSL ES 3.00 shaders, given without their version and precision lines.
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource);

  /// Makes this the current program; fails with the compiler's message.
  void Use();

  /// Each sets a uniform of the current program, if it has one of that name.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const Vec2& value);
  void Set(const char* name, const Vec3& value);
  void Set(const char* name, const Vec4& value);
  void Set(const char* name, const Color& value);
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, std::span<const Vec4> values);

 private:
  void Link();
  int Location(const char* name);

  std::string vertexSource;
  std::string fragmentSource;
  GpuObject program{GpuObject::Kind::Program};
  std::map<std::string, int, std::less<>> locations;
};

/// One field of a vertex, as a shader sees it at `layout(location = ...)`.
struct Attribute {
  /// A UnitByte is read as a fraction of 255.
  enum class Type { Float, UnitByte, Byte };

  int location = 0;
  int count = 0;
  Type type = Type::Float;
  std::size_t offset = 0;
};

/// Interleaved vertices.
class VertexBuffer {
 public:
  enum class Shape { Triangles, Lines };

  VertexBuffer(std::size_t stride, std::vector<Attribute> attributes);

  template <class Vertices>
  void SetVertices(const Vertices& vertices) {
    Upload(std::as_bytes(std::span(vertices)));
  }

  /// Each draws with the current program: a run of vertices, or those that `indices` name.
  void Draw(Shape shape, std::size_t first, std::size_t count);
  void Draw(Shape shape, std::span<const unsigned> indices);

 private:
  void Upload(std::span<const std::byte> bytes);
  void Bind();

  std::size_t stride;
  std::vector<Attribute> attributes;
  GpuObject array{GpuObject::Kind::VertexArray};
  GpuObject vertices{GpuObject::Kind::Buffer};
};

}  // namespace render
