#include "race/boards/BoardView.h"

#include "config/prefs/SavedValues.h"
#include "engine/core/Random.h"

REGISTER_TYPE(PlayerBoardView);
REGISTER_TYPE(EnemyBoardView);

void BoardView::Describe(Fields& field) {
  field("boardSkin", boardSkin);
  field("boardPlace", boardPlace);
  field.State("Board", Board);
}

void BoardView::Spawn(int skinIndex) {
  Board = boardSkin.at(skinIndex);
  SceneObject& model = Board->Prefab->Instantiate(&*boardPlace);
  model.transform.SetLocalPosition(Board->BoardPosition);
  model.transform.SetLocalRotation(FromEuler(Board->BoardRotation));
  model.SetActive(true);
}

void PlayerBoardView::SpawnBoard() {
  Spawn(Saved::Index(BOARD_PREFS_KEY, boardSkin.size()));
}

void EnemyBoardView::SpawnBoard() {
  Spawn(Random::Index(boardSkin));
}
