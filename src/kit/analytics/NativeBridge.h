#pragma once

#include "kit/plugins/AndroidBridge.h"

namespace AnalyticsManager {

/// Keys and their values, oldest first.
using TextMap = Java::TextMap;

/// The calls of the analytics plug-in. Until it is activated they are dropped.
class NativeBridge {
 public:
  static NativePlugins::AndroidBridge nativeBridge;

  static void Activate();

  static void LogEvent(const std::string& logEventName);
  static void LogEventWithData(const std::string& logEventName, const TextMap& data);
  static void SetCustomData(const TextMap& data);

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
};

}  // namespace AnalyticsManager
