/*
 * Screens analytics calls, forwards them to the plug-in through NativeBridge and then notifies
 * listeners in the game. A call that fails its check returns early, so neither the plug-in nor a
 * listener learns of it. Event names are checked by AcceptName; product IDs, types and property
 * names by AcceptText. Forwarding needs no EventManager instance, but the events that belong to
 * the instance do.
 */
#include "kit/analytics/EventManager.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace AnalyticsManager {
namespace {

constexpr size_t kMostCustomKeys = 8;
constexpr std::string_view kErrorMark = "<color=red><b>ERROR!</b></color>";

void Say(const std::string& line) {
  NativeBridge::nativeBridge.Log(line);
}

bool AcceptName(const std::string& name) {
  // An empty name is refused in any mode; debug mode only adds the message.
  if (name.empty() && EventManager::DebugMode) {
    Say(fmt::format("{} Название события пустое, событие не будет отправлено", kErrorMark));
  }
  for (const std::string_view reserved : {"_sys", "_tech"}) {
    // The mark is looked for anywhere in the name, not just at its end, so "boot_sys_ok" is
    // refused as well. This refusal is logged whatever the debug mode.
    if (!Contains(name, reserved)) continue;
    Say(fmt::format("{} В названии события присутствует окончание {}, событие не будет отправлено",
                    kErrorMark, reserved));
    return false;
  }
  // An empty name contains neither mark, passes the loop and is turned away here.
  return !name.empty();
}

// Returns whether the text may be used; the other two arguments only word the debug message.
bool AcceptText(const std::string& text, std::string_view parameter, std::string_view operation) {
  if (text.empty() && EventManager::DebugMode) {
    Say(fmt::format("ERROR! Empty '{}' at {}", parameter, operation));
  }
  return !text.empty();
}

// Takes a pointer to a member so that one function can serve the different events of the instance.
// Without an instance it does nothing.
void Raise(EmptyEventHandler EventManager::*event) {
  if (EventManager::Instance) (*EventManager::Instance.*event).Raise();
}

}  // namespace

REGISTER_TYPE(EventManager);

void EventManager::LogEvent(const std::string& logEventName) {
  if (!AcceptName(logEventName)) return;
  NativeBridge::LogEvent(logEventName);
  Raise(&EventManager::LogEventEvent);
  // Unlike the event above, this one is raised even without an instance, and it carries the name.
  EventAnalytics.Raise(logEventName);
}

void EventManager::LogEventWithData(const std::string& logEventName, const TextMap& data) {
  if (!AcceptName(logEventName)) return;
  NativeBridge::LogEventWithData(logEventName, data);
  Raise(&EventManager::LogEventEvent);
  // Listeners get the name alone; the data goes only to the plug-in.
  EventAnalytics.Raise(logEventName);
}

void EventManager::SetCustomData(TextMap& data) {
  // Trims the caller's own map, from the front, until eight entries remain: of ten, the first two
  // are removed, each with a warning.
  while (data.size() > kMostCustomKeys) {
    nativeBridge.wibLogger.LogWarning("Был удален эвент: " + data.front().first);
    data.erase(data.begin());
  }
  // An empty map is not sent, so passing one does not clear data set earlier.
  if (!data.empty()) NativeBridge::SetCustomData(data);
}

void EventManager::LogRevenue(const std::string& productID, float price, int quantity) {
  // Only the product ID is checked; price and quantity are passed on as given.
  if (!AcceptText(productID, "productID", "Log Revenue")) return;
  NativeBridge::LogRevenue(productID, price, quantity);
  Raise(&EventManager::RevenueLogEvent);
}

void EventManager::LogRevenueWithData(const std::string& productID, float price, int quantity,
                                      const std::string& type, const std::string& receipt,
                                      const TextMap& data) {
  if (!AcceptText(productID, "productID", "Log Revenue With Data")) return;
  // Both texts must be present before anything is sent. An empty receipt or empty data does not
  // stop the call.
  if (!AcceptText(type, "type", "Log Revenue With Data")) return;
  NativeBridge::LogRevenueWithData(productID, price, quantity, type, receipt, data);
  Raise(&EventManager::RevenueLogWithDataEvent);
}

void EventManager::SetUserProperty(const std::string& property, const std::string& value) {
  // Only the property's name must not be empty; an empty value is forwarded. The same holds for
  // the other functions that take a name and a text value.
  if (!AcceptText(property, "property", "Set User Property")) return;
  NativeBridge::SetUserProperty(property, value);
  // Changes to user properties raise the same event as logged events do, but not EventAnalytics,
  // so listeners there hear of logged events alone.
  Raise(&EventManager::LogEventEvent);
}

void EventManager::SetOnceUserProperty(const std::string& property, const std::string& value) {
  if (!AcceptText(property, "property", "Set Once User Property")) return;
  NativeBridge::SetOnceUserProperty(property, value);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::UnsetUserProperty(const std::string& property) {
  if (!AcceptText(property, "property", "Unset User Property")) return;
  NativeBridge::UnsetUserProperty(property);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::AddUserProperty(const std::string& property, int amount) {
  if (!AcceptText(property, "property", "Add User Property")) return;
  // The amount is not checked, so zero and negative numbers are forwarded too.
  NativeBridge::AddUserProperty(property, amount);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::AppendUserProperty(const std::string& property, const std::string& value) {
  if (!AcceptText(property, "property", "Append User Property")) return;
  NativeBridge::AppendUserProperty(property, value);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::PrependUserProperty(const std::string& property, const std::string& value) {
  if (!AcceptText(property, "property", "Prepend User Property")) return;
  NativeBridge::PrependUserProperty(property, value);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::SetUserProperties(const std::string& properties) {
  // The whole set arrives as one string; it is tested for being empty and otherwise passed on
  // unread.
  if (!AcceptText(properties, "properties", "Set User Properties")) return;
  NativeBridge::SetUserProperties(properties);
  Raise(&EventManager::LogEventEvent);
}

void EventManager::ApplyUserProperties() {
  // With no text to check, this call and ClearUserProperties reach the plug-in each time.
  NativeBridge::ApplyUserProperties();
  Raise(&EventManager::LogEventEvent);
}

void EventManager::ClearUserProperties() {
  NativeBridge::ClearUserProperties();
  Raise(&EventManager::LogEventEvent);
}

}  // namespace AnalyticsManager
