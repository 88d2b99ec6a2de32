#pragma once

#include <initializer_list>
#include <variant>

#include "engine/scene/Component.h"
#include "kit/configuration/HuxconfigsHandler.h"
#include "kit/plugins/AndroidBridge.h"

namespace NativePlugins {

using PayloadEvent = Event<const std::string&>;

/// A message of a plug-in, and the event that it raises.
struct Message {
  std::string_view name;
  std::variant<Event<>*, PayloadEvent*> event;
  /// A payload is logged after it.
  std::string_view debugLine;
};

/// Raises the event of the message with that name; an unknown name is ignored.
void Dispatch(std::initializer_list<Message> messages, const std::string& name,
              const std::string& data, const AndroidBridge& bridge, bool debugMode);

/// Gives a module's facade and bridge the debug flag of the configuration in force.
void EnableDebugMode(bool& debugMode, AndroidBridge& bridge);

/// The facade of a plug-in module, whose operations and events are static and work without the
/// component. `Facade` also derives from the module's NativeBridge: a class of static functions,
/// one for each call of the plug-in, around the AndroidBridge `nativeBridge`.
template <class Facade>
class PluginModule : public Component {
 public:
  static inline Ref<Facade> Instance;
  /// Gates the facade's own debug lines.
  static inline bool DebugMode = false;

  void Describe(Fields& field) override { field.State("DebugMode", DebugMode); }

 protected:
  static void Dispatch(const std::string& name, const std::string& data,
                       std::initializer_list<Message> messages) {
    NativePlugins::Dispatch(messages, name, data, Facade::nativeBridge, DebugMode);
  }

 private:
  /// Activates the plug-in; runs for the first facade only.
  virtual void LoadPlugin() = 0;

  void OnCreate() final {
    if (!BecomeLastingInstance(Instance)) return;
    HuxconfigsHandler::isInitPlugin([] { EnableDebugMode(DebugMode, Facade::nativeBridge); });
    LoadPlugin();
  }
};

}  // namespace NativePlugins
