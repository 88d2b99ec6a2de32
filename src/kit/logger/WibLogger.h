#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace WibLogging {

using LogType = ::Log::Level;

/// Writes to the log with a tag in front of every line.
class WibLogger {
 public:
  /// The logger without a tag.
  static const WibLogger Logger;

  /// A tag that does not end in a blank is given one.
  static WibLogger GetInstance(std::string logPrefix);

  /// A logger with the green tag of a kit module.
  static WibLogger ForModule(std::string_view moduleName);

  void Log(std::string_view message) const { Write(LogType::Info, message); }
  void LogWarning(std::string_view message) const { Write(LogType::Warning, message); }
  void LogError(std::string_view message) const { Write(LogType::Error, message); }
  void LogException(const std::exception& exception) const;

  /// Adds a message to the console's store.
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) const;

  std::string logPrefix;

 private:
  void Write(LogType type, std::string_view message) const;
  void WriteLine(LogType type, const std::string& line) const;
};

}  // namespace WibLogging
