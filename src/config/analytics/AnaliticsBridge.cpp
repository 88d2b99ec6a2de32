#include "config/analytics/AnaliticsBridge.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "kit/analytics/EventManager.h"

namespace ZeltDev::AnalyticsBridge {
namespace Core {

/// Sends to the kit's analytics module.
class MavoCodeAnalytics final : public IAnalyticsLogger {
  void LogEvent(const std::string& eventName) override {
    AnalyticsManager::EventManager::LogEvent(eventName);
  }
  void LogEventWithData(const std::string& eventName, const TextMap& data) override {
    AnalyticsManager::EventManager::LogEventWithData(eventName, data);
  }
};

/// Writes to the log.
class ZeltAnalytics final : public IAnalyticsLogger {
  void LogEvent(const std::string& eventName) override { Log::Info(Format(eventName)); }
  void LogEventWithData(const std::string& eventName, const TextMap& data) override {
    Log::Info(Format(CreateMessage(eventName, data)));
  }

  static std::string Format(const std::string& message) {
    return "[<color=green>Editor Analytics</color>]:" + message;
  }

  static std::string CreateMessage(const std::string& eventName, const TextMap& data) {
    std::string lines;
    for (const auto& [key, value] : data) lines += fmt::format("{} - {}\n", key, value);
    return fmt::format("eventName : {};\ndata : {};", eventName, lines);
  }
};

}  // namespace Core

REGISTER_TYPE(AnaliticsBridge);

std::unique_ptr<Core::IAnalyticsLogger> AnaliticsBridge::analyticsLogger =
    std::make_unique<Core::ZeltAnalytics>();

void AnaliticsBridge::OnCreate() {
  if (std::exchange(isInited, true)) return;
  Object().KeepAcrossScenes();
  if (!Device::Current().isEditor) analyticsLogger = std::make_unique<Core::MavoCodeAnalytics>();
  LogEvent("InitBalance");
  LogEvent("StartSession");
}

void AnaliticsBridge::OnQuit() {
  LogEvent("EndSession");
}

}  // namespace ZeltDev::AnalyticsBridge
