#pragma once

#include "race/flow/GameMode.h"

/// The player's level and the way to the next one.
struct Experience {
  static constexpr const char* LEVEL_TO_UP_KEY = "LevelToUp";
  static constexpr const char* LEVEL_KEY = "LevelPers";
  static constexpr const char* STAGE_KEY = "Stage";

  static Experience Load();
  void Save() const;

  /// Against the clock the time counts, in the other modes the place (0 when it is not known).
  /// One race raises the level by one at most.
  void AddRace(GameMode mode, float seconds, int place);

  int level = 1;
  /// 1 is a whole level.
  float progress = 0;
  /// Raised by wins among traffic; makes gains smaller and the par time tighter.
  int stage = 1;
};
