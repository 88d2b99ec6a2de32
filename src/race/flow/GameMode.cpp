/*
 * Loads the chosen mode, falling back on 0, SoloSprintRace; the order of the enumerators is
 * therefore part of the saved data.
 */
#include "race/flow/GameMode.h"

#include "config/prefs/SavedValues.h"

GameMode StoredGameMode() {
  return static_cast<GameMode>(Saved::Int(GAME_MODE_KEY, 0));
}
