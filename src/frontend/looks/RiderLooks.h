#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "frontend/looks/ColorPalette.h"

/// Alternative objects, of which one is shown.
class Clothes : public Component {
 public:
  void Describe(Fields& field) override { field("itemObject", itemObject); }

  void ChangeElement(int value) const;

 protected:
  std::vector<Ref<SceneObject>> itemObject;
};

/// Shows the one of its objects that the player chose.
class PlayerClothes final : public Clothes {
 public:
  void Describe(Fields& field) override;

 private:
  void OnStart() override;

  std::string objKey = "PlayerHead";
};

/// Shows one of its objects at random.
class RandomBotClothes final : public Clothes {
  void OnStart() override;
};

/// Meshes, and the shader property through which they take the clothes colour.
struct ClothesSkin {
  void Describe(Fields& field);

  std::vector<Ref<render::MeshRenderer>> Meshes;
  std::string shaderKey = "_Color01";
};

/// Each skin's meshes get the colour for its own property and for those of the skins before it.
template <class Skin>
void PaintClothes(const std::vector<Skin>& skins, Color color) {
  render::ColorOverrides materialBlock;
  for (const ClothesSkin& skin : skins) {
    materialBlock[skin.shaderKey] = color;
    for (const auto& mesh : skin.Meshes) mesh->SetColors(materialBlock);
  }
}

/// Gives the clothes the colour that the player chose.
class PlayerClothesColor final : public Component {
 public:
  using Skin = ClothesSkin;
  static constexpr auto COLOR_KEY = "PlayerColor";

  void Describe(Fields& field) override;

 private:
  void OnStart() override;

  Asset<ColorPalette> colors;
  std::vector<Skin> skins;
};

/// Gives a bot's clothes a random colour.
class RandomBotClothesColor final : public Component {
 public:
  struct Skin : ClothesSkin {
    void Describe(Fields& field);

    /// Not read.
    int Num = 0;
  };

  void Describe(Fields& field) override;

 private:
  void OnStart() override;

  Asset<ColorPalette> colors;
  std::vector<Skin> skins;
};
