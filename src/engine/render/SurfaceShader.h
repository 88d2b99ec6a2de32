#pragma once

#include "engine/render/Gpu.h"

namespace render {

struct ShaderFeatures {
  bool lit = false;
  bool skinned = false;
  bool textured = false;
  bool masked = false;

  auto operator<=>(const ShaderFeatures&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The variant of the scene's one shader that has just these features.
Program& SurfaceShader(const ShaderFeatures& features);

}  // namespace render
