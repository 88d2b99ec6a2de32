#pragma once

#include "engine/core/Event.h"

namespace render {

/// Draws the scene and then the overlay into the window, which it opens once there is something
/// to show: a camera, or an overlay.
void DrawFrame();

/// Raised before onDrawOverlay, and before the scene while the window does not exist yet: a
/// subscriber works out its overlay without drawing, and sets the flag if it shows anything.
extern Event<bool&> onPrepareOverlay;

/// Raised once the scene is in the window's own, single-sampled buffer. The viewport is the whole
/// window; depth test, culling, blending and scissor test are off, and may be left in any state.
extern Event<> onDrawOverlay;

}  // namespace render
