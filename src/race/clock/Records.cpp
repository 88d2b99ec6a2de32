/*
 * Builds the preference keys under which each level and mode keeps its best time and medal. The
 * getters and setters look up the chosen level on each call, so they follow a change of level at
 * once.
 */
#include "race/clock/Records.h"

#include <fmt/core.h>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"

namespace Records {
namespace {

std::string Key(const char* prefix, int level, GameMode mode) {
  // For prefix "TimerOfGame" and level 3 the key starts "TimerOfGameGame3", and the mode's name
  // ends it. Changing any part orphans the values already saved.
  return fmt::format("{}{}{}{}", prefix, Game_KEY, level, EnumName(mode));
}

}  // namespace

int Level() {
  return Saved::Int(Game_KEY, 0);
}

std::string TimeKey(int level, GameMode mode) {
  return Key(TIMER_KEY, level, mode);
}

float BestTime(GameMode mode) {
  return Saved::Float(TimeKey(Level(), mode), 0);
}

void SetBestTime(GameMode mode, float seconds) {
  PlayerPrefsHelper::SetFloat(TimeKey(Level(), mode), seconds);
}

Medals Medal(GameMode mode) {
  return static_cast<Medals>(Saved::Int(Key(MEDAL_KEY, Level(), mode), 0));
}

void SetMedal(GameMode mode, Medals medal) {
  PlayerPrefsHelper::SetInt(Key(MEDAL_KEY, Level(), mode), static_cast<int>(medal));
}

}  // namespace Records
