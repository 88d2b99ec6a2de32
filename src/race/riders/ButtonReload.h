#pragma once

#include "engine/scene/Component.h"

namespace ui {
class Image;
}

/// Locks the button on the image's object and empties the image, then fills it by `step` every
/// tenth of a second and unlocks the button when it is full.
Routine ReloadButton(Ref<ui::Image> fill, float step);
