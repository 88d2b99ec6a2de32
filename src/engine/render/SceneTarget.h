#pragma once

#include "engine/render/Gpu.h"

namespace render {

/// Where the 3D scene is drawn: multisampled buffers of the window's size, or the window itself.
class SceneTarget {
 public:
  void Begin();
  /// Leaves the picture in the window, and the window bound.
  void End();

 private:
  void Allocate();

  glm::ivec2 size{0};
  GpuObject framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject color{GpuObject::Kind::Renderbuffer};
  GpuObject depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace render
