#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

/// The colours that stored colour numbers stand for.
class ColorPalette final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("Colors", Colors); }

  std::vector<Color> Colors;
};
