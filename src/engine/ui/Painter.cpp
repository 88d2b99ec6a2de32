/*
 * Gathers coloured, textured triangles in screen pixels and draws them together in Flush. Each run
 * with the same texture and clip becomes one batch, and batches keep the order of the calls, since
 * later shapes are blended over earlier ones. Textures are held by plain pointer and must live
 * until Flush.
 */
#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace ui {
namespace {

// Pixels counted from the bottom left become -1 to 1, so 960 on a screen 1280 wide gives 0.5. The
// tint is multiplied by its alpha here, as the blending in Flush expects.
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = vec2(source.x, 1.0 - source.y);
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

using Type = render::Attribute::Type;

void SetClip(const Area& clip) {
  // Rounds both edges and not the size, so clips that share an edge meet on the same pixel.
  const glm::ivec2 min(glm::round(clip.Min()));
  const glm::ivec2 size = glm::ivec2(glm::round(clip.Max())) - min;
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

Painter::Painter()
    : program(kVertexShader, kFragmentShader),
      buffer(sizeof(Vertex), {{0, 2, Type::Float, offsetof(Vertex, position)},
                              {1, 2, Type::Float, offsetof(Vertex, source)},
                              {2, 4, Type::Float, offsetof(Vertex, color)}}),
      white(render::Picture(1, 1, {255, 255, 255, 255})) {}

void Painter::Quad(const Placement& placement, const Brush& brush, const Area& local,
                   const Area& source) {
  if (local.width <= 0 || local.height <= 0) return;
  // Edges that lie between pixels would blur; the odd offset keeps halves from going either way.
  constexpr float kRounding = 0.513f;
  for (const Vec2 corner :
       {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 pixel = placement.ToScreen(local.Min() + corner * local.Size());
    // A plain placement takes an edge at 10.48 to 10 and one at 10.5 to 11.
    Add(placement, brush, placement.IsPlain() ? glm::floor(pixel + kRounding) : pixel,
        source.Min() + corner * source.Size());
  }
}

void Painter::Triangle(const Placement& placement, const Brush& brush, const Area& local,
                       const std::array<Vec2, 3>& corners) {
  for (const Vec2 corner : corners) {
    // `corner` serves as the texture coordinate too, so the whole texture spans `local`.
    Add(placement, brush, placement.ToScreen(local.Min() + corner * local.Size()), corner);
  }
}

void Painter::Add(const Placement& placement, const Brush& brush, Vec2 pixel, Vec2 source) {
  render::Texture* texture = brush.texture ? brush.texture : &white;
  // Only the last batch is compared, as joining an earlier one would change what covers what.
  if (batches.empty() || batches.back().texture != texture ||
      batches.back().clip != placement.clip) {
    batches.push_back({texture, placement.clip});
  }
  ++batches.back().count;
  vertices.push_back({pixel, source, brush.color * placement.tint});
}

void Painter::Flush() {
  const std::vector<Batch> due = std::exchange(batches, {});
  if (due.empty()) return;
  buffer.SetVertices(vertices);
  vertices.clear();
  program.Use();
  program.Set("screen", Vec2(Window::Size()));
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t first = 0;
  for (const Batch& batch : due) {
    batch.texture->Bind();
    SetClip(batch.clip);
    buffer.Draw(render::VertexBuffer::Shape::Triangles, first, batch.count);
    // Batches lie one after another in the buffer: counts of 6 and 12 start at 0 and 6.
    first += batch.count;
  }
}

}  // namespace ui
