/*
 * Turns the first racer through the finish trigger into a win or a loss and raises the matching
 * events. When respawnCountController ends the session, only onEndGame is raised and nothing is
 * decided.
 */
#include "race/flow/EndGameController.h"

#include "race/respawn/RespawnCountController.h"
#include "race/riders/CarAIControl.h"
#include "race/riders/CarUserControl.h"

REGISTER_TYPE(EndGameController);

void EndGameController::Describe(Fields& field) {
  field("respawnCountController", respawnCountController);
  field.State("isEnded", isEnded);
}

void EndGameController::OnCreate() {
  Listen(respawnCountController->onEndSession, [this] { EndGame(); });
}

void EndGameController::OnTriggerEnter(SceneObject& other) {
  if (isEnded) return;
  if (other.FindComponent<CarAIControl>()) {
    Lose();
  } else if (auto* player = other.FindComponent<CarUserControl>()) {
    // Set before the events, so that listeners already see a finished player, whom LongboardSpawn
    // no longer fells.
    player->_finish = true;
    Win();
  }
}

void EndGameController::Win() {
  // Listeners of onEndGame run while isEnded is still false; those of onWin find it true.
  EndGame();
  isEnded = true;
  onWin.Raise();
}

void EndGameController::Lose() {
  EndGame();
  isEnded = true;
  onLose.Raise();
}
