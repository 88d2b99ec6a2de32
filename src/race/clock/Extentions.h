#pragma once

#include <string>

/// Times as text.
namespace Extentions {

inline constexpr int TIME_CYCTLE = 60;

/// "01:05".
std::string ToTimeString(int seconds);

/// "1:05".
std::string ToClockString(int seconds);

}  // namespace Extentions
