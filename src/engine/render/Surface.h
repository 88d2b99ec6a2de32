#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace render {

class Texture;

enum class Alpha { Opaque, Mask, Blend };

/// How triangles are painted: `color` times the vertex colour times the texture, then light and
/// fog.
struct Surface {
  Color color;
  std::shared_ptr<Texture> texture;
  /// The name under which a renderer can replace `color`.
  std::string colorProperty = "_Color";
  bool unlit = false;
  bool fog = true;
  Alpha alpha = Alpha::Opaque;
  bool doubleSided = false;
};

/// For shadows, trails and the like, which bring their colour and opacity in their vertices.
inline const Surface kVeil{.unlit = true, .fog = false, .alpha = Alpha::Blend, .doubleSided = true};

}  // namespace render
