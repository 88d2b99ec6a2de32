#include "race/clock/Extentions.h"

#include <fmt/core.h>

namespace Extentions {

std::string ToTimeString(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / TIME_CYCTLE, seconds % TIME_CYCTLE);
}

std::string ToClockString(int seconds) {
  return fmt::format("{}:{:02}", seconds / TIME_CYCTLE, seconds % TIME_CYCTLE);
}

}  // namespace Extentions
