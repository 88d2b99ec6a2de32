/*
 * Creates OpenGL objects on first use, deletes them with their owners, and draws with them.
 * GpuObject holds one OpenGL name, which is 0 until Id() creates the object. Program compiles and
 * links on its first Use; Set then writes to whichever program is current, so Use must come first.
 * VertexBuffer records its layout in a vertex array on the first Bind. Both Draw functions go
 * through Bind, and the indexed one shares a single index buffer between all vertex buffers.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "engine/render/Window.h"

namespace render {
namespace {

// GLSL requires the version directive before other code, so this must stay the first piece of the
// source.
constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> pieces{kShaderPreamble, source.c_str()};
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // Takes effect when the program goes.

  // Being attached keeps the shader alive after its deletion, so its status and log can still be
  // read.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("Cannot compile a shader: ") + message.data());
}

GLenum ModeOf(VertexBuffer::Shape shape) {
  return shape == VertexBuffer::Shape::Lines ? GL_LINES : GL_TRIANGLES;
}

const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// The object held before passes to `other`, whose destructor deletes it.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  return *this;
}

GpuObject::~GpuObject() {
  // Without an open window no OpenGL call is made; the static index buffer in Draw, for one, is
  // destroyed only at program exit.
  if (!Exists() || !Window::IsOpen()) return;
  // clang-format off
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
  // clang-format on
}

unsigned GpuObject::Id() {
  if (Exists()) return id;
  // clang-format off
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
  // clang-format on
  return id;
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Program::Use() {
  if (!program.Exists()) Link();
  glUseProgram(program.Id());
}

void Program::Link() {
  // Built aside, so a failed compile or link deletes it and leaves `program` empty; the next Use
  // tries again.
  GpuObject linking(GpuObject::Kind::Program);
  Attach(linking.Id(), GL_VERTEX_SHADER, vertexSource);
  Attach(linking.Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(linking.Id());

  GLint linked = GL_FALSE;
  glGetProgramiv(linking.Id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(linking.Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("Cannot link a shader: ") + message.data());
  }
  program = std::move(linking);
}

// Remembers each answer, including the -1 for a name the program lacks, which glUniform calls
// ignore.
int Program::Location(const char* name) {
  const auto known = locations.find(std::string_view(name));
  if (known != locations.end()) return known->second;
  return locations[name] = glGetUniformLocation(program.Id(), name);
}

void Program::Set(const char* name, int value) {
  glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value) {
  glUniform1f(Location(name), value);
}

void Program::Set(const char* name, const Vec2& value) {
  glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, const Vec3& value) {
  glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, const Vec4& value) {
  glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, const Color& value) {
  glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* name, const Mat4& value) {
  // No transposing: glm stores matrices by column, as OpenGL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, std::span<const Vec4> values) {
  // `values` must hold at least one vector, since front() is taken.
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<Attribute> attributes)
    : stride(stride), attributes(std::move(attributes)) {}

void VertexBuffer::Bind() {
  // Must be asked before Id(), which creates the array.
  const bool described = array.Exists();
  glBindVertexArray(array.Id());
  if (described) return;
  // glVertexAttribPointer records the buffer bound at that moment, so the bind has to precede the
  // loop.
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.count,
                          attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(stride),
                          BufferOffset(attribute.offset));
  }
}

void VertexBuffer::Upload(std::span<const std::byte> bytes) {
  // The first upload is marked as lasting, a repeated one as changing often. This is asked before
  // Id() creates the buffer.
  const GLenum usage = vertices.Exists() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void VertexBuffer::Draw(Shape shape, std::size_t first, std::size_t count) {
  Bind();
  glDrawArrays(ModeOf(shape), static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void VertexBuffer::Draw(Shape shape, std::span<const unsigned> indices) {
  static GpuObject indexBuffer(GpuObject::Kind::Buffer);
  // The index binding belongs to the bound vertex array, so Bind comes first and the shared buffer
  // is bound again on every draw.
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(ModeOf(shape), static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace render
