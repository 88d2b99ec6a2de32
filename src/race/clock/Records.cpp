#include "race/clock/Records.h"

#include <fmt/core.h>

#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"

namespace Records {
namespace {

std::string Key(const char* prefix, GameMode mode) {
  return fmt::format("{}{}{}{}", prefix, Game_KEY, Level(), EnumName(mode));
}

}  // namespace

int Level() {
  return Saved::Int(Game_KEY, 0);
}

std::string TimeKey(GameMode mode) {
  return Key(TIMER_KEY, mode);
}

float BestTime(GameMode mode) {
  return Saved::Float(TimeKey(mode), 0);
}

void SetBestTime(GameMode mode, float seconds) {
  PlayerPrefsHelper::SetFloat(TimeKey(mode), seconds);
}

Medals Medal(GameMode mode) {
  return static_cast<Medals>(Saved::Int(Key(MEDAL_KEY, mode), 0));
}

void SetMedal(GameMode mode, Medals medal) {
  PlayerPrefsHelper::SetInt(Key(MEDAL_KEY, mode), static_cast<int>(medal));
}

}  // namespace Records
