#include "kit/plugins/PluginModule.h"

#include <algorithm>

#include "engine/platform/Settings.h"
#include "kit/configuration/ConfigTree.h"

namespace NativePlugins {

void Dispatch(std::initializer_list<Message> messages, const std::string& name,
              const std::string& data, const AndroidBridge& bridge, bool debugMode) {
  const Message* message = std::ranges::find(messages, name, &Message::name);
  if (message == messages.end()) return;
  PayloadEvent* const* withPayload = std::get_if<PayloadEvent*>(&message->event);
  if (debugMode) bridge.Log(std::string(message->debugLine) + (withPayload ? data : ""));
  if (withPayload) {
    (*withPayload)->Raise(data);
  } else {
    std::get<Event<>*>(message->event)->Raise();
  }
}

void EnableDebugMode(bool& debugMode, AndroidBridge& bridge) {
  if (Settings::Has(ConfigTree::DEFAULT_STORAGE_CONFIG)) {
    debugMode = ConfigTree::DebugFlag(HuxconfigsHandler::jsonNode, bridge.ModuleName());
  }
  bridge.SetDebugMode(debugMode);
}

}  // namespace NativePlugins
