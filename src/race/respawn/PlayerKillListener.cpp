/*
 * Calls OnPlayerKill whenever a listed bot raises OnDieByPlayerWeapon; OnStart subscribes to each
 * entry of the list.
 */
#include "race/respawn/PlayerKillListener.h"

#include "race/riders/CarAIControl.h"

REGISTER_TYPE(PlayerKillListener);

void PlayerKillListener::Describe(Fields& field) {
  field("enemies", enemies);
}

void PlayerKillListener::OnStart() {
  for (const auto& bot : enemies) Listen(bot->OnDieByPlayerWeapon, [this] { OnPlayerKill(); });
}
