// g++ 12 wrongly sees an unset value in the library's parser.
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "engine/platform/DateTime.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace {

using namespace std::chrono_literals;
using Instant = date::sys_time<TimeSpan>;

// A DateTime counts from `kFirst` and an Instant from 1970, so conversions between them add or
// subtract `kFirst`. `kEnd` is the first instant beyond the range.
constexpr Instant kFirst = date::sys_days(date::year(1) / 1 / 1);
constexpr Instant kEnd = date::sys_days(date::year(10000) / 1 / 1);

[[noreturn]] void RefuseDate() {
  throw std::out_of_range("Not a valid date and time");
}

bool Within(int value, int min, int max) {
  return value >= min && value <= max;
}

Instant Now() {
  return date::floor<TimeSpan>(Clock::Now());
}

std::chrono::seconds LocalOffsetAt(Instant instant) {
  // Rounds down rather than towards zero, so instants before 1970 also fall in the second that
  // contains them.
  const std::time_t time = date::floor<std::chrono::seconds>(instant).time_since_epoch().count();
  std::tm local{};
  // localtime_r need not read the time zone settings itself, so they are loaded here.
  tzset();
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

Instant LocalToUtc(Instant local) {
  // The inner lookup takes the local time for UTC to get a first offset, and the outer one looks
  // again at the instant this gives. Where clocks go from -5 to -4 hours at 07:00 UTC, 03:30 local
  // time first gives 08:30 UTC, where -4 holds, and so ends as 07:30 UTC.
  return local - LocalOffsetAt(local - LocalOffsetAt(local));
}

/// The instant that `text` begins with in `format`, and the rest of the text.
std::optional<std::pair<Instant, std::string>> ReadStart(std::string_view text,
                                                         const std::string& format) {
  std::istringstream stream{std::string(Trim(text))};
  Instant instant;
  date::from_stream(stream, format.c_str(), instant);
  if (stream.fail()) return std::nullopt;
  return std::pair(instant, std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::optional<Instant> Read(std::string_view text, const std::string& format) {
  const auto start = ReadStart(text, format);
  // The format must use up the whole text, apart from white space around it.
  if (!start || !start->second.empty()) return std::nullopt;
  return start->first;
}

bool IsDigits(std::string_view text) {
  // all_of accepts an empty range, so empty text is refused separately.
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The offset of "Z", "+05", "-0530" or "+5:30". The library's own reader of zones is not used,
/// since it overflows on a minus sign that too few digits follow.
std::optional<std::chrono::minutes> ZoneOffset(std::string_view zone) {
  if (zone == "Z") return 0min;
  if (!zone.starts_with('+') && !zone.starts_with('-')) return std::nullopt;
  std::string_view hours = zone.substr(1);
  std::string_view minutes = "0";
  if (const size_t colon = hours.find(':'); colon != std::string_view::npos) {
    minutes = hours.substr(colon + 1);
    hours = hours.substr(0, colon);
    // After a colon the minutes need both digits, while the hours may have one.
    if (minutes.size() != 2) return std::nullopt;
  } else if (hours.size() == 4) {
    // Four digits without a colon are hours and minutes: "-0530" becomes "05" and "30". With one
    // or two digits, the minutes stay "0".
    minutes = hours.substr(2);
    hours = hours.substr(0, 2);
  }
  if (hours.size() > 2 || !IsDigits(hours) || !IsDigits(minutes)) return std::nullopt;
  // Both parts are known to be one or two digits by now, so the parsed values can be used without
  // a check.
  const std::chrono::minutes offset =
      *ParseNumber<int>(hours) * 1h + *ParseNumber<int>(minutes) * 1min;
  // The sign covers the minutes too: "-0530" is -330 minutes.
  return zone.starts_with('-') ? -offset : offset;
}

std::optional<DateTime> IfInRange(Instant instant) {
  // Checked before the addition, which would throw, so that text with a date out of range gives no
  // value instead.
  if (instant < kFirst || instant >= kEnd) return std::nullopt;
  return DateTime() + (instant - kFirst);
}

}  // namespace

DateTime::DateTime(const CalendarFields& f) {
  // These checks must come before the calendar types, which keep month and day in a single byte:
  // month 257 would turn into 1.
  if (!Within(f.year, 1, 9999) || !Within(f.month, 1, 12) || !Within(f.day, 1, 31) ||
      !Within(f.hour, 0, 23) || !Within(f.minute, 0, 59) || !Within(f.second, 0, 59) ||
      !Within(f.millisecond, 0, 999)) {
    RefuseDate();
  }
  const date::year_month_day day = date::year(f.year) / f.month / f.day;
  // Catches days that their month does not have, such as 30 February.
  if (!day.ok()) RefuseDate();
  sinceYearOne = date::sys_days(day) - kFirst + f.hour * 1h + f.minute * 1min + f.second * 1s +
                 f.millisecond * 1ms;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  // The addition checks the range, so negative ticks and those past year 9999 throw.
  return DateTime() + TimeSpan(ticks);
}

DateTime DateTime::UtcNow() {
  return DateTime() + (Now() - kFirst);
}

DateTime DateTime::LocalNow() {
  return UtcNow() + LocalOffsetAt(Now());
}

std::optional<DateTime> DateTime::ParseIsoToUtc(std::string_view text) {
  // A form that fits but leaves something other than a zone is passed over for the next one.
  // "2024-03-05T09:34-05:00" fails the first for want of seconds, and the second leaves "-05:00".
  for (const char* form : {"%FT%T", "%FT%R", "%F %T", "%F %R", "%F"}) {
    const auto start = ReadStart(text, form);
    if (!start) continue;
    const auto& [instant, zone] = *start;
    if (zone.empty()) return IfInRange(LocalToUtc(instant));
    // UTC is local time minus the offset, so 09:34 at -05:00 becomes 14:34.
    if (const auto offset = ZoneOffset(zone)) return IfInRange(instant - *offset);
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::ParseUs(std::string_view text) {
  const std::optional<Instant> instant = Read(text, "%m/%d/%Y %I:%M:%S %p");
  return instant ? IfInRange(*instant) : std::nullopt;
}

CalendarFields DateTime::Fields() const {
  // Days before 1970 are negative, and truncating them would give the following day.
  const date::year_month_day day = date::floor<date::days>(kFirst + sinceYearOne);
  const TimeSpan time = *this - Date();
  // Each division gives the whole units since midnight, and the remainder takes off the larger
  // ones: 13:30:06 is 810 minutes, and 810 % 60 is 30.
  return {static_cast<int>(day.year()),          static_cast<int>(unsigned{day.month()}),
          static_cast<int>(unsigned{day.day()}), static_cast<int>(time / 1h),
          static_cast<int>(time / 1min % 60),    static_cast<int>(time / 1s % 60),
          static_cast<int>(time / 1ms % 1000)};
}

DateTime DateTime::Date() const {
  // The count starts at a midnight, so cutting it to whole days ends at one too.
  return DateTime() + date::floor<date::days>(sinceYearOne);
}

std::string DateTime::UsText() const {
  const CalendarFields f = Fields();
  // Maps hours to 12, 1, ..., 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
  // 1.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", f.month, f.day, f.year,
                     (f.hour + 11) % 12 + 1, f.minute, f.second, f.hour < 12 ? "AM" : "PM");
}

std::string DateTime::IsoText() const {
  const CalendarFields f = Fields();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour,
                     f.minute, f.second);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Compares the span with the room left on either side instead of adding first, since the sum of
  // a huge span could overflow. A sum that would reach `kEnd` exactly is refused.
  if (span < -sinceYearOne || span >= kEnd - kFirst - sinceYearOne) RefuseDate();
  DateTime sum;
  sum.sinceYearOne = sinceYearOne + span;
  return sum;
}
