/*
 * Keeps the total and the day's count of races in settings entries, the latter tied to a stored
 * local date. Setting the total also counts a race for today. When the stored date is not today's,
 * both counting and reading today's races restart the count at 1 and store the new date.
 */
#include "frontend/analytics/RaceCounterData.h"

#include "engine/core/Integers.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"
#include "services/bonus/DateTimePrefs.h"

REGISTER_TYPE(RaceCounterData);

void RaceCounterData::Describe(Fields& field) {
  field.State("totalRaces", TotalRaces());
  // Reads the entry directly, because TodayRaces could reset the count while the object is merely
  // being described.
  field.State("todayRaces", Settings::GetInt(TODAY_RACES_KEY));
}

int RaceCounterData::TotalRaces() const {
  return Settings::GetInt(TOTAL_RACES);
}

void RaceCounterData::SetTotalRaces(int total) {
  Settings::SetInt(TOTAL_RACES, total);
  AddTodayRaces();
}

int RaceCounterData::CalculateTodayRaces() {
  if (!IsLastRaceToday()) SetStartValue();
  return Settings::GetInt(TODAY_RACES_KEY);
}

bool RaceCounterData::IsLastRaceToday() {
  return DateTimePrefs::GetDateTime(LAST_DATE_TIME_KEY, DateTime()).Date() ==
         DateTime::LocalNow().Date();
}

void RaceCounterData::SetStartValue() {
  Settings::SetInt(TODAY_RACES_KEY, START_RACE);
  DateTimePrefs::SetDateTime(LAST_DATE_TIME_KEY, DateTime::LocalNow());
}

void RaceCounterData::AddTodayRaces() {
  // The start value of 1 already includes this race, so nothing is added on a new day.
  if (!IsLastRaceToday()) return SetStartValue();
  Settings::SetInt(TODAY_RACES_KEY, AddWithinLimits(Settings::GetInt(TODAY_RACES_KEY), 1));
  Settings::Save();
}

/// Counts one race whenever its scene is loaded.
class RaceCounter final : public Component {
 public:
  void Describe(Fields& field) override { field("data", data); }

 private:
  void OnCreate() override { data->SetTotalRaces(AddWithinLimits(data->TotalRaces(), 1)); }

  Asset<RaceCounterData> data;
};
REGISTER_TYPE(RaceCounter);
