#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "frontend/looks/ColorPalette.h"

/// Paints a board's wheels, deck and decal with the numbers that a subclass chooses.
class BoardColor : public Component {
 public:
  static constexpr auto COLOR_KEY = "_Color";
  static constexpr auto WHEEL_COLOR_KEY = "WheelColor";
  static constexpr auto DECK_COLOR_KEY = "FrameColor";
  static constexpr auto DECAL_KEY = "PlayerDecal";
  static constexpr auto DECAL_COLOR_KEY = "DecalColor";

  void Describe(Fields& field) override;

 protected:
  void PaintWheels(int number) const;
  void PaintDeck(int number) const;
  void ShowDecal(int number) const;
  void PaintDecal(int number) const;

  std::vector<Ref<render::MeshRenderer>> wheelMesh;
  Asset<ColorPalette> wheelColors;
  Ref<render::MeshRenderer> deckMesh;
  Asset<render::Material> defaultDeckMaterial;
  Asset<render::Material> colorDeckMaterial;
  /// Entry 0 stands for the plain deck.
  Asset<ColorPalette> deckColors;
  Ref<render::MeshRenderer> decalMesh;
  /// Decals count from 1; 0 is none.
  std::vector<Asset<render::Material>> decalMaterials;
  Asset<ColorPalette> decalColors;
};

/// Paints the board as the player chose in the menu.
class PlayerBoardColor final : public BoardColor {
 public:
  void Wheels() const;
  void Deck() const;
  void Decal() const;

 private:
  void OnStart() override;
};

/// Paints a bot's board at random.
class RandomBotBoardColor final : public BoardColor {
 public:
  void RandomWheels() const;
  void RandomDeck() const;
  void RandomDecal() const;

 private:
  void OnStart() override;
};
