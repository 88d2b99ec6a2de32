#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The log: each entry goes to standard error as "LEVEL text" and to every subscriber.
/// Main thread only.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
  Level level = Level::Info;
  std::string text;
};

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
  Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
  Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
  Write(Level::Error, text);
}
inline void Exception(const std::exception& exception) {
  Write(Level::Exception, exception.what());
}

/// Raised for every entry, except one that a subscriber itself writes.
extern Event<const Entry&> onEntry;

/// Runs `action`; an exception out of it is logged and answered with false.
template <class Action>
bool Guard(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    Exception(exception);
    return false;
  }
}

}  // namespace Log
