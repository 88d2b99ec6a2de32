#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace render {

/// The light on surfaces that are not unlit.
struct Light {
  /// Towards the sun, in world space.
  Vec3 sunDirection{-0.4f, 0.7f, -0.5f};
  Color sunColor{1, 0.91f, 0.77f};
  float sunStrength = 0.6f;
  /// What reaches a surface that faces straight up, and straight down.
  Color skyAmbient{0.65f, 0.71f, 0.82f};
  Color groundAmbient{0.47f, 0.44f, 0.43f};
  /// Added along the outlines of things.
  Color rimColor{0.19f, 0.2f, 0.24f};
};

/// Rises, quickly at first, from nothing at `start` to `max` at `end` metres from the camera.
struct Fog {
  Color color{0.86f, 0.92f, 0.96f};
  float start = 60;
  float end = 900;
  float max = 0;
};

}  // namespace render
