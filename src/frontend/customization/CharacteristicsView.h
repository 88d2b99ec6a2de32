/*
 * Connects a carousel to a bonus display: a page change only swaps the board, and the text is
 * rebuilt the next time the view is enabled.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "frontend/carousel/PageListeners.h"
#include "race/boards/BoardSkin.h"

/// Lists a board's handling bonuses whenever it is enabled.
class CharacteristicsView final : public Component {
 public:
  static constexpr auto SPEED_UP_LOC = "chspeedup";
  static constexpr auto MAX_SPEED_LOC = "chmaxspeed";
  static constexpr auto STOP_SPEED_LOC = "chbrake";
  static constexpr auto MANEVRITY_LOC = "chmobility";

  void Describe(Fields& field) override;

  // Has to be set before the view is enabled, since enabling reads it at once.
  Asset<BoardSkin> board;

 private:
  void OnEnable() override { SetCharacteristics(); }
  void SetCharacteristics();

  Ref<SceneObject> border;
  Ref<ui::Text> characteristicsView;
};

/// Hands the board of a carousel's page to the view.
class ChooseCharacteristics final : public PageListener {
 public:
  void Describe(Fields& field) override;

 private:
  // Throws when the page has no entry in boardSkins.
  void ChangeElement(int page) override { characteristicsView->board = boardSkins.at(page); }

  Ref<CharacteristicsView> characteristicsView;
  std::vector<Asset<BoardSkin>> boardSkins;
};
