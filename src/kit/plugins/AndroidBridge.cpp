#include "kit/plugins/AndroidBridge.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace NativePlugins {

AndroidBridge::AndroidBridge(Plugin plugin)
    : wibLogger(WibLogging::WibLogger::ForModule(plugin.moduleName)), plugin(std::move(plugin)) {}

void AndroidBridge::SetDebugMode(bool on) {
  debugMode = on;
  Log(fmt::format("Set Debug Mode: <color={}>{}</color>", on ? "green" : "red", BoolText(on)));
}

void AndroidBridge::Connect() {
  if (playerActivityContext) return;
  Guard([&] { playerActivityContext = Java::FindClass(plugin.package + "." + plugin.className); });
}

void AndroidBridge::Activate(std::string_view handlerMethodName, Java::MessageHandler handler) {
  Java::Arguments arguments = {MakeProxy("JavaMessageHandler", std::move(handler))};
  if (plugin.takesActivity) arguments.emplace_back(Java::CurrentActivity());
  Call("setDelegateHandler", arguments);
  if (!playerActivityContext && plugin.whenMissing == WhenMissing::TraceNothing) return;
  Trace(fmt::format("Activate: {}; Handler Method Name: {}", ModuleName(), handlerMethodName));
}

Java::Proxy AndroidBridge::MakeProxy(std::string_view interfaceName,
                                     Java::MessageHandler handler) const {
  return {fmt::format("{}.{}", plugin.package, interfaceName), std::move(handler)};
}

void AndroidBridge::Call(const std::string& method, const Java::Arguments& arguments) {
  Reach([&](Java::Object& javaClass) { javaClass.Call(method, arguments); });
}

bool AndroidBridge::Ask(const std::string& method, const Java::Arguments& arguments) {
  bool answer = false;
  Reach([&](Java::Object& javaClass) { answer = javaClass.CallForBool(method, arguments); });
  return answer;
}

std::string AndroidBridge::AskText(const std::string& method) {
  std::string answer;
  Reach([&](Java::Object& javaClass) { answer = javaClass.CallForText(method); });
  return answer;
}

void AndroidBridge::Trace(std::string_view line) const {
  if (debugMode) Log(fmt::format("Call Android. {}", line));
}

void AndroidBridge::TraceCall(std::string_view line) const {
  if (playerActivityContext || plugin.whenMissing == WhenMissing::TraceAll) Trace(line);
}

bool AndroidBridge::TraceResult(const std::string& line, bool result) const {
  TraceCall(line + BoolText(result));
  return result;
}

std::string AndroidBridge::TraceResult(const std::string& line, std::string result) const {
  TraceCall(line + result);
  return result;
}

void AndroidBridge::Log(std::string_view line) const {
  if (plugin.logsDirectly) {
    ::Log::Info(fmt::format("{}{}", wibLogger.logPrefix, line));
  } else {
    wibLogger.Log(line);
  }
}

void AndroidBridge::Guard(const std::function<void()>& action) const {
  try {
    action();
  } catch (const std::exception& exception) {
    plugin.logsDirectly ? ::Log::Exception(exception) : wibLogger.LogException(exception);
  }
}

void AndroidBridge::Reach(const std::function<void(Java::Object&)>& call) {
  if (!plugin.needsConnect) Connect();
  if (playerActivityContext) Guard([&] { call(*playerActivityContext); });
}

}  // namespace NativePlugins
