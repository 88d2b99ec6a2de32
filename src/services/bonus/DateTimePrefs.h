#pragma once

#include <string>

#include "engine/platform/DateTime.h"

/// Keeps a date-time in the settings as seven plain integers, from year to millisecond.
namespace DateTimePrefs {

void SetDateTime(const std::string& key, DateTime date);

/// A missing entry is taken from `defaultDate`. Entries that form no date are logged and read as
/// `defaultDate`.
DateTime GetDateTime(const std::string& key, DateTime defaultDate);

}  // namespace DateTimePrefs
