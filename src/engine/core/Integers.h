#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// `value` + `amount`, stopping at the limits of an int. A saved count may hold anything.
inline int AddWithinLimits(int value, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}
