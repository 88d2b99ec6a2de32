#pragma once

#include "engine/render/Surface.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace render {

/// A surface that renderers can wear in place of their model's own.
class Material final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  const Surface& GetSurface() const { return surface; }

 private:
  void OnLoad() override { surface.texture = texture.Shared(); }

  Surface surface;
  Asset<Texture> texture;
};

}  // namespace render
