#include "race/clock/Medals.h"

REGISTER_TYPE(LevelGameMode);

int TimeRequiered::InMode(int seconds, GameMode mode) {
  if (mode != GameMode::SoloCarRace) return seconds;
  return seconds + seconds * ADDITIONAL_PERCENTES / MAX_PERCENTES;
}

Medals TimeRequiered::GetMedalFromTime(int time, GameMode mode) const {
  for (Medals medal : {Medals::Gold, Medals::Silver, Medals::Bronze}) {
    const int limit = medalTime.contains(medal) ? medalTime.at(medal) : 0;
    if (time <= InMode(limit, mode)) return medal;
  }
  return Medals::None;
}
