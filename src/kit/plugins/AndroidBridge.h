#pragma once

#include <string>
#include <string_view>

#include "engine/java/Java.h"
#include "kit/logger/WibLogger.h"

namespace NativePlugins {

/// Calls the static methods of one module's Java plug-in. A failure never reaches the caller: it is
/// logged as an exception, and a query then gives false or "".
class AndroidBridge {
 public:
  /// Which calls still write their debug line while the plug-in's class is missing.
  enum class WhenMissing { TraceAll, TraceActivate, TraceNothing };

  struct Plugin {
    std::string moduleName;
    /// The plug-in's class and its callback interfaces are in this package.
    std::string package;
    std::string className;
    /// "setDelegateHandler" takes the current activity after the proxy.
    bool takesActivity = false;
    WhenMissing whenMissing = WhenMissing::TraceAll;
    /// Calls are dropped until Connect has found the class; otherwise each call looks for it.
    bool needsConnect = false;
    /// Lines bypass the WibLogger and only borrow its tag.
    bool logsDirectly = false;
  };

  explicit AndroidBridge(Plugin plugin);

  const std::string& ModuleName() const { return plugin.moduleName; }

  bool GetDebugMode() const { return debugMode; }
  /// Logs the new value.
  void SetDebugMode(bool on);

  /// Looks for the plug-in's class, unless it has been found.
  void Connect();

  /// Gives the plug-in a proxy that brings its messages to `handler`.
  void Activate(std::string_view handlerMethodName, Java::MessageHandler handler);

  /// An implementation of one of the plug-in's callback interfaces.
  Java::Proxy MakeProxy(std::string_view interfaceName, Java::MessageHandler handler) const;

  void Call(const std::string& method, const Java::Arguments& arguments = {});
  bool Ask(const std::string& method, const Java::Arguments& arguments = {});
  std::string AskText(const std::string& method);

  /// In debug mode, logs "Call Android. " and `line`.
  void Trace(std::string_view line) const;
  /// As Trace, for a call that was meant for the plug-in.
  void TraceCall(std::string_view line) const;
  /// As TraceCall, with the result after the line. Passes the result on.
  bool TraceResult(const std::string& line, bool result) const;
  std::string TraceResult(const std::string& line, std::string result) const;

  /// Logs with the module's tag.
  void Log(std::string_view line) const;

  /// Runs `action`; an exception out of it is logged.
  void Guard(const std::function<void()>& action) const;

  const WibLogging::WibLogger wibLogger;

 private:
  void Reach(const std::function<void(Java::Object&)>& call);

  const Plugin plugin;
  /// The plug-in's class, once found.
  Java::ObjectRef playerActivityContext;
  bool debugMode = false;
};

}  // namespace NativePlugins
