#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "race/boards/BoardSkin.h"

/// Puts a board's model under a racer when that is created.
class BoardView : public Component {
 public:
  void Describe(Fields& field) override;

  virtual void SpawnBoard() = 0;

  Asset<BoardSkin> Board;

 protected:
  void Spawn(int skinIndex);

  /// In the menu's order.
  std::vector<Asset<BoardSkin>> boardSkin;

 private:
  void OnCreate() override { SpawnBoard(); }

  Ref<SceneObject> boardPlace;
};

/// The board chosen in the menu.
class PlayerBoardView final : public BoardView {
 public:
  static constexpr const char* BOARD_PREFS_KEY = "PlayerBoard";

  void SpawnBoard() override;
};

/// Any board.
class EnemyBoardView final : public BoardView {
 public:
  void SpawnBoard() override;
};
