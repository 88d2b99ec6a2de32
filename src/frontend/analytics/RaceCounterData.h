#pragma once

#include "engine/scene/Asset.h"

/// Counts the races since installation and those of today, in plain settings entries.
class RaceCounterData final : public DataAsset {
 public:
  static constexpr const char* TOTAL_RACES = "total_races";
  static constexpr const char* TODAY_RACES_KEY = "today_races";
  static constexpr const char* LAST_DATE_TIME_KEY = "last_game_date";
  static constexpr int START_RACE = 1;

  void Describe(Fields& field) override;

  int TotalRaces() const;
  /// Also counts a race for today.
  void SetTotalRaces(int total);

  /// On a new day this starts the count at 1.
  int CalculateTodayRaces();
  int TodayRaces() { return CalculateTodayRaces(); }

 private:
  static bool IsLastRaceToday();
  static void SetStartValue();
  static void AddTodayRaces();
};
