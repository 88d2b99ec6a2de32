#pragma once

#include "engine/core/Event.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"

namespace ui {

/// Hands input to the widgets, advances tweens, and draws the canvases over the scene.
class UiSystem final : public System {
 public:
  UiSystem();

  void BeginFrame() override;
  void Animate() override;

 private:
  /// Lays out and paints the canvases into the painter, which draws them later.
  void PaintCanvases(bool& shown);

  PointerRouter router;
  Painter painter;
  Subscription preparing;
  Subscription overlay;
  bool drawn = false;
};

}  // namespace ui
