/*
 * Adds one to the count whenever the player's onPlayerDies is raised, and passes a click on any of
 * the end-session buttons on as onEndSession.
 */
#include "race/respawn/RespawnCountController.h"

#include "engine/ui/Button.h"
#include "race/riders/CarUserControl.h"

REGISTER_TYPE(RespawnCountController);

void RespawnCountController::Describe(Fields& field) {
  field("player", player);
  field("endSessionButtons", endSessionButtons);
  field.State("currentRespawnAmount", currentRespawnAmount);
}

void RespawnCountController::OnCreate() {
  Listen(player->onPlayerDies, [this] { PlayerRespawned(); });
  for (const auto& button : endSessionButtons) Listen(button->onClick, [this] { EndSession(); });
}
