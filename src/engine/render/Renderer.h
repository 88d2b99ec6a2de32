#pragma once

#include "engine/core/Event.h"

namespace render {

/// Draws the scene and then the overlay into the window, which it opens if need be.
void DrawFrame();

/// Raised once the scene is in the window's own, single-sampled buffer. The viewport is the whole
/// window; depth test, culling, blending and scissor test are off, and may be left in any state.
extern Event<> onDrawOverlay;

}  // namespace render
