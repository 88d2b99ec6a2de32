#pragma once

#include <string>

#include "race/clock/Medals.h"

/// The best time of the chosen level in each mode, and the medal that it earned.
namespace Records {

inline constexpr const char* TIMER_KEY = "TimerOfGame";
inline constexpr const char* MEDAL_KEY = "Medal";
inline constexpr const char* Game_KEY = "Game";

/// The level that the menu chose last.
int Level();

std::string TimeKey(int level, GameMode mode);

/// Whole seconds; 0 for none.
float BestTime(GameMode mode);
void SetBestTime(GameMode mode, float seconds);

Medals Medal(GameMode mode);
void SetMedal(GameMode mode, Medals medal);

}  // namespace Records
