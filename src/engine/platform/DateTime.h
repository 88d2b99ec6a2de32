#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A span of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct CalendarFields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const CalendarFields&) const = default;
};

/// A date and time from year 1 to year 9999, in no particular zone. Whatever would leave that
/// range fails.
class DateTime {
 public:
  /// The smallest date: midnight of 1 January of year 1.
  DateTime() = default;

  /// Fails when the fields form no date.
  explicit DateTime(const CalendarFields& fields);

  static DateTime FromTicks(std::int64_t ticks);

  /// The device's time, as the Clock has it.
  static DateTime UtcNow();
  static DateTime LocalNow();

  /// Reads ISO 8601, such as "2024-03-05T09:34-05:00", and gives it in UTC. A text without an
  /// offset is local time.
  static std::optional<DateTime> ParseIsoToUtc(std::string_view text);

  /// Reads the form of UsText.
  static std::optional<DateTime> ParseUs(std::string_view text);

  /// Since the smallest date.
  std::int64_t Ticks() const { return sinceYearOne.count(); }
  CalendarFields Fields() const;

  /// The midnight that began this day.
  DateTime Date() const;

  /// "12/20/2026 1:30:06 PM".
  std::string UsText() const;

  /// "2026-12-20 13:30:06".
  std::string IsoText() const;

  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  TimeSpan sinceYearOne{};
};
