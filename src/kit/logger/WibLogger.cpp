#include "kit/logger/WibLogger.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "kit/logger/WibLoggerConsole.h"

namespace WibLogging {
namespace {

using Console = WibLoggerConsole;

constexpr size_t kMostEntries = 300;
constexpr size_t kTimeLength = 19;
/// With its brackets and the blank after them.
constexpr size_t kStampLength = kTimeLength + 3;

size_t StampLength(const std::string& line) {
  const bool isStamped =
      line.size() >= kStampLength && DateTime::ParseIsoToUtc(line.substr(1, kTimeLength));
  return isStamped ? kStampLength : 0;
}

void MakeRoom(std::deque<Console::Log>& entries) {
  if (entries.size() == kMostEntries) entries.pop_front();
}

}  // namespace

const WibLogger WibLogger::Logger;

WibLogger WibLogger::GetInstance(std::string logPrefix) {
  if (!logPrefix.empty() && !logPrefix.ends_with(' ')) logPrefix += ' ';
  return {std::move(logPrefix)};
}

WibLogger WibLogger::ForModule(std::string_view moduleName) {
  return GetInstance(fmt::format("[<color=green><b>{}</b></color>]: ", moduleName));
}

void WibLogger::LogException(const std::exception& exception) const {
  WriteLine(LogType::Exception, exception.what());
}

void WibLogger::HandleLog(const std::string& logString, const std::string& stackTrace,
                          LogType type) const {
  MakeRoom(Console::logs);
  MakeRoom(Console::collapsedLogs);
  const size_t stamp = StampLength(logString);
  const Console::Log entry{logString.substr(0, stamp), logString.substr(stamp), stackTrace, type};
  Console::logs.push_back(entry);

  const auto isSame = [&](const Console::Log& other) {
    return other.message == entry.message && other.stackTrace == entry.stackTrace;
  };
  const auto found = std::ranges::find_if(Console::collapsedLogs, isSame);
  Console::Log& collapsed =
      found == Console::collapsedLogs.end() ? Console::collapsedLogs.emplace_back(entry) : *found;
  collapsed.logCount = static_cast<int>(std::ranges::count_if(Console::logs, isSame));
}

void WibLogger::Write(LogType type, std::string_view message) const {
  ::Log::Guard([&] {
    const bool isStamped = Device::Current().isEditor && Console::Instance;
    const std::string stamp = isStamped ? "[" + DateTime::LocalNow().IsoText() + "] " : "";
    WriteLine(type, fmt::format("{}{}{}", stamp, logPrefix, message));
  });
}

void WibLogger::WriteLine(LogType type, const std::string& line) const {
  ::Log::Write(type, line);
  if (Console::customCodeEnable && !Console::customCodeIsInit) HandleLog(line, "", type);
}

}  // namespace WibLogging
