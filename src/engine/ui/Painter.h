#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Placement.h"

namespace ui {

/// Collects a frame's shapes in one buffer, and draws neighbours that share a texture together.
class Painter {
 public:
  /// What shapes are filled with. The texture is premultiplied and must last until Flush; without
  /// one the colour is plain.
  struct Brush {
    render::Texture* texture = nullptr;
    Color color = kWhite;
  };

  static constexpr Area kWholeTexture{0, 0, 1, 1};

  Painter();

  /// `local` is in the placement's units; `source` in fractions of the texture, with y up.
  void Quad(const Placement& placement, const Brush& brush, const Area& local,
            const Area& source = kWholeTexture);

  /// A piece of the whole texture laid over `local`; the corners are fractions of both.
  void Triangle(const Placement& placement, const Brush& brush, const Area& local,
                const std::array<Vec2, 3>& corners);

  bool IsEmpty() const { return batches.empty(); }
  void Flush();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 source;
    Color color;
  };

  struct Batch {
    render::Texture* texture = nullptr;
    Area clip;
    std::size_t count = 0;
  };

  void Add(const Placement& placement, const Brush& brush, Vec2 pixel, Vec2 source);

  render::Program program;
  render::VertexBuffer buffer;
  render::Texture white;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace ui
