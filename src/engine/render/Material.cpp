/*
 * Names a material's fields; the texture is described as an asset beside the surface, which
 * receives it in OnLoad.
 */
#include "engine/render/Material.h"

namespace render {

REGISTER_TYPE(Material);

void Material::Describe(Fields& field) {
  field("color", surface.color);
  field("texture", texture);
  field("colorProperty", surface.colorProperty);
  field("unlit", surface.unlit);
  field("fog", surface.fog);
  field("alpha", surface.alpha);
  field("doubleSided", surface.doubleSided);
}

}  // namespace render
