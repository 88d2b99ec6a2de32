#pragma once

#include "kit/analytics/NativeBridge.h"
#include "kit/plugins/PluginModule.h"

namespace AnalyticsManager {

using EmptyEventHandler = Event<>;

/// The analytics module. It refuses a call whose name, product, type or property is empty, and an
/// event whose name holds "_sys" or "_tech"; a refused call sends nothing and raises nothing.
class EventManager final : public NativePlugins::PluginModule<EventManager>, public NativeBridge {
 public:
  static constexpr std::string_view version = "1.2.3";

  /// Raised with the name of every accepted event.
  static inline NativePlugins::PayloadEvent EventAnalytics;

  static void LogEvent(const std::string& logEventName);
  static void LogEventWithData(const std::string& logEventName, const TextMap& data);
  /// Removes all but the last 8 entries from `data`.
  static void SetCustomData(TextMap& data);

  static void LogRevenue(const std::string& productID, float price, int quantity);
  static void LogRevenueWithData(const std::string& productID, float price, int quantity,
                                 const std::string& type, const std::string& receipt,
                                 const TextMap& data);

  static void SetUserProperty(const std::string& property, const std::string& value);
  static void SetOnceUserProperty(const std::string& property, const std::string& value);
  static void UnsetUserProperty(const std::string& property);
  static void AddUserProperty(const std::string& property, int amount);
  static void AppendUserProperty(const std::string& property, const std::string& value);
  static void PrependUserProperty(const std::string& property, const std::string& value);
  static void SetUserProperties(const std::string& properties);
  static void ApplyUserProperties();
  static void ClearUserProperties();

  /// Raised after an event and after every change of the user's properties.
  EmptyEventHandler LogEventEvent;
  EmptyEventHandler RevenueLogEvent;
  EmptyEventHandler RevenueLogWithDataEvent;

 private:
  void LoadPlugin() override { Activate(); }
};

}  // namespace AnalyticsManager
