/*
 * Splits a date-time into calendar fields, saves each as its own integer setting and joins them
 * again on reading. One table of suffixes and fields drives both directions, so they stay in step;
 * a changed suffix would no longer find the dates saved before.
 */
#include "services/bonus/DateTimePrefs.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {

constexpr std::pair<const char*, int CalendarFields::*> kEntries[] = {
    {".year", &CalendarFields::year},
    {".month", &CalendarFields::month},
    {".day", &CalendarFields::day},
    {".hour", &CalendarFields::hour},
    {".minute", &CalendarFields::minute},
    {".second", &CalendarFields::second},
    {".millisecond", &CalendarFields::millisecond},
};

/// Once for each key, because a countdown reads its date every second.
void ReportNoDate(const std::string& key) {
  static std::set<std::string> reported;
  if (!reported.insert(key).second) return;
  Log::Error(fmt::format("The entries stored under '{}' form no date and are ignored", key));
}

}  // namespace

void DateTimePrefs::SetDateTime(const std::string& key, DateTime date) {
  const CalendarFields fields = date.Fields();
  for (const auto& [suffix, member] : kEntries) Settings::SetInt(key + suffix, fields.*member);
  Settings::Save();
}

DateTime DateTimePrefs::GetDateTime(const std::string& key, DateTime defaultDate) {
  // Starting from the default's fields lets each missing entry fall back by itself: a stored year
  // of 2030 alone, with a default of 1 May 2024, reads as 1 May 2030.
  CalendarFields fields = defaultDate.Fields();
  for (const auto& [suffix, member] : kEntries) {
    fields.*member = Settings::GetInt(key + suffix, fields.*member);
  }
  try {
    return DateTime(fields);
  } catch (const std::out_of_range&) {
    ReportNoDate(key);
    return defaultDate;
  }
}
