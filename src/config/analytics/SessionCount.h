#pragma once

#include "engine/core/Integers.h"
#include "engine/platform/Settings.h"

inline constexpr const char* SESSION_COUNT_KEY = "countSession";

/// Adds one to a stored count of sessions and answers the new count.
inline int CountSession(const char* key = SESSION_COUNT_KEY) {
  const int count = AddWithinLimits(Settings::GetInt(key), 1);
  Settings::SetInt(key, count);
  Settings::Save();
  return count;
}
