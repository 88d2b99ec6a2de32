#pragma once

#include <algorithm>
#include <limits>

#include "engine/platform/Settings.h"

inline constexpr const char* SESSION_COUNT_KEY = "countSession";

/// Adds one to a stored count of sessions and answers the new count.
inline int CountSession(const char* key = SESSION_COUNT_KEY) {
  const int count = std::min(Settings::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  Settings::SetInt(key, count);
  Settings::Save();
  return count;
}
