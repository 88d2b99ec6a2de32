#include "frontend/looks/ColorPalette.h"

REGISTER_TYPE(ColorPalette);

/// A named set of colours for shader properties. No code reads it.
class SkinColor final : public DataAsset {
 public:
  struct ColorSkin {
    void Describe(Fields& field) {
      field("ShaderKey", ShaderKey);
      field("Color", color);
    }

    std::string ShaderKey;
    Color color;
  };

  void Describe(Fields& field) override { field("ColorSkins", ColorSkins); }

 private:
  std::vector<ColorSkin> ColorSkins;
};
REGISTER_TYPE(SkinColor);
