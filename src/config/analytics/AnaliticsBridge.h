#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "kit/analytics/NativeBridge.h"

namespace ZeltDev::AnalyticsBridge {

/// An event's parameters, in the order in which they were added.
using AnalyticsManager::TextMap;

namespace Core {

class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEventWithData(const std::string& eventName, const TextMap& data) = 0;
};

}  // namespace Core

/// Where the game sends its analytics events. They go to the log until the first object with this
/// component exists, and from then on, outside the editor, to the kit's analytics module.
class AnaliticsBridge final : public Component {
 public:
  static void LogEvent(const std::string& eventName) { analyticsLogger->LogEvent(eventName); }
  static void LogEventWithData(const std::string& eventName, const TextMap& data) {
    analyticsLogger->LogEventWithData(eventName, data);
  }

 private:
  void OnCreate() override;
  void OnQuit() override;

  static inline bool isInited = false;
  static std::unique_ptr<Core::IAnalyticsLogger> analyticsLogger;
};

}  // namespace ZeltDev::AnalyticsBridge

using ZeltDev::AnalyticsBridge::AnaliticsBridge;
