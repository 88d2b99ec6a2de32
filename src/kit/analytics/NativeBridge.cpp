#include "kit/analytics/NativeBridge.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Json.h"

namespace AnalyticsManager {
namespace {

std::string MapText(const TextMap& data) {
  std::vector<std::string> members;
  for (const auto& [key, value] : data) {
    members.push_back(Json::String(key).Text() + ":" + Json::String(value).Text());
  }
  return "{" + Join(members, ",") + "}";
}

}  // namespace

NativePlugins::AndroidBridge NativeBridge::nativeBridge({
    .moduleName = "AnalyticsManager",
    .package = "com.mavo.zeltanalytic",
    .className = "ZeltAnalytic",
    .needsConnect = true,
});

void NativeBridge::Activate() {
  nativeBridge.Connect();
  nativeBridge.Guard(Java::CurrentActivity);
  nativeBridge.TraceCall("Activate");
}

void NativeBridge::LogEvent(const std::string& logEventName) {
  nativeBridge.Call("logEvent", {logEventName});
  nativeBridge.TraceCall(fmt::format("Log Event. Event name: {}", logEventName));
}

void NativeBridge::LogEventWithData(const std::string& logEventName, const TextMap& data) {
  nativeBridge.Call("logEventWithData", {logEventName, data});
  nativeBridge.TraceCall(fmt::format("Log Event With Data. Event name: {}, Event data: {}",
                                     logEventName, MapText(data)));
}

void NativeBridge::SetCustomData(const TextMap& data) {
  nativeBridge.Call("setCustomData", {data});
  nativeBridge.TraceCall(fmt::format("Set Custom Data. Data: {}", MapText(data)));
}

void NativeBridge::LogRevenue(const std::string& productID, float price, int quantity) {
  nativeBridge.Call("logRevenue", {productID, price, quantity});
  nativeBridge.TraceCall(
      fmt::format("Log Revenue.\n- Product ID: {},\n- Price: {},\n- Quantity: {}", productID,
                  Culture::FloatText(price), quantity));
}

void NativeBridge::LogRevenueWithData(const std::string& productID, float price, int quantity,
                                      const std::string& type, const std::string& receipt,
                                      const TextMap& data) {
  nativeBridge.Call("logRevenueWithData", {productID, price, quantity, type, receipt, data});
  nativeBridge.TraceCall(
      fmt::format("Log Revenue With Data. \n- Product ID: {}, \n- Price: {}, \n- Quantity: {}, "
                  "\n- Type: {}, \n- Receipt: {}, \n- Data: {}",
                  productID, Culture::FloatText(price), quantity, type, receipt, MapText(data)));
}

void NativeBridge::SetUserProperty(const std::string& property, const std::string& value) {
  nativeBridge.Call("setUserProperty", {property, value});
  nativeBridge.TraceCall(
      fmt::format("Set User Property. \n- Property: {}, \n- Value: {}", property, value));
}

void NativeBridge::SetOnceUserProperty(const std::string& property, const std::string& value) {
  nativeBridge.Call("setOnceUserProperty", {property, value});
  nativeBridge.TraceCall(
      fmt::format("Set Once User Property. \n- Property: {}, \n- Value: {}", property, value));
}

void NativeBridge::UnsetUserProperty(const std::string& property) {
  nativeBridge.Call("unsetUserProperty", {property});
  nativeBridge.TraceCall(fmt::format("Unset User Property. \n- Property: {}", property));
}

void NativeBridge::AddUserProperty(const std::string& property, int amount) {
  nativeBridge.Call("addUserProperty", {property, amount});
  nativeBridge.TraceCall(
      fmt::format("Add User Property. \n- Property: {}, \n- Amount: {}", property, amount));
}

void NativeBridge::AppendUserProperty(const std::string& property, const std::string& value) {
  nativeBridge.Call("appendUserProperty", {property, value});
  nativeBridge.TraceCall(
      fmt::format("Append User Property. \n- Property: {}, \n- Value: {}", property, value));
}

void NativeBridge::PrependUserProperty(const std::string& property, const std::string& value) {
  nativeBridge.Call("prependUserProperty", {property, value});
  nativeBridge.TraceCall(
      fmt::format("Prepend User Property. \n- Property: {}, \n- Value: {}", property, value));
}

void NativeBridge::SetUserProperties(const std::string& properties) {
  nativeBridge.Call("setUserProperties", {properties});
  nativeBridge.TraceCall(fmt::format("Set User Properties. \n- Properties: {}", properties));
}

void NativeBridge::ApplyUserProperties() {
  nativeBridge.Call("applyUserProperties");
  nativeBridge.TraceCall("Apply User Properties");
}

void NativeBridge::ClearUserProperties() {
  nativeBridge.Call("clearUserProperties");
  nativeBridge.TraceCall("Clear User Properties");
}

}  // namespace AnalyticsManager
