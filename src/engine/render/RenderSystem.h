#pragma once

#include "engine/scene/FrameLoop.h"

namespace render {

/// Brings the window's events into a frame and draws it.
class RenderSystem final : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void BeginFrame() override;
  void Draw() override;
};

/// Runs frames in the open window, 60 a second, until the application quits.
void RunInWindow(FrameLoop& loop);

}  // namespace render
