#include "race/clock/Medals.h"

#include <algorithm>

REGISTER_TYPE(LevelGameMode);

int TimeRequiered::InMode(int seconds, GameMode mode) {
  if (mode != GameMode::SoloCarRace) return seconds;
  return seconds + seconds * ADDITIONAL_PERCENTES / MAX_PERCENTES;
}

Medals TimeRequiered::GetMedalFromTime(int time, GameMode mode) const {
  for (Medals medal : {Medals::Gold, Medals::Silver, Medals::Bronze}) {
    const auto entry = std::ranges::find(medalTime, medal, &MedalsTimeKeyValuePair::first);
    const int limit = entry == medalTime.end() ? 0 : entry->second;
    if (time <= InMode(limit, mode)) return medal;
  }
  return Medals::None;
}
