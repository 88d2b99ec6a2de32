#include "kit/reachability/Internet.h"

#include <fmt/core.h>

namespace WibNetworkReachability {

NativePlugins::AndroidBridge NativeBridge::nativeBridge({
    .moduleName = "WibNetworkReachability",
    .package = "com.mavo.zeltiternetcheck",
    .className = "ZeltInternetCheck",
    .whenMissing = NativePlugins::AndroidBridge::WhenMissing::TraceNothing,
});

void NativeBridge::CheckInternetAccess() {
  nativeBridge.Call("checkInternetAccess");
  nativeBridge.TraceCall("Internet access check");
}

void NativeBridge::CheckInternetAccess(const std::string& url) {
  nativeBridge.Call("checkInternetAccess", {url});
  nativeBridge.TraceCall("Internet access check: " + url);
}

void NativeBridge::StartInternetChecking(const std::string& url, int timeInterval) {
  nativeBridge.Call("startInternetChecking", {url, timeInterval});
  nativeBridge.TraceCall(fmt::format(
      "Start periodic checking Internet access using a specific link: {} at intervals: {}", url,
      timeInterval));
}

void NativeBridge::StopInternetChecking() {
  nativeBridge.Call("stopInternetChecking");
  nativeBridge.TraceCall("Stop periodically checking Internet access");
}

bool NativeBridge::IsInternetEnabled() {
  nativeBridge.Trace("Internet status: False");
  return false;
}

REGISTER_TYPE(Internet);

void Internet::OnWibNetworkReachabilityHandler(const std::string& eventName,
                                               const std::string& messageData) {
  Dispatch(eventName, messageData,
           {
               {"connectionSucceeded", &ConnectionSucceeded,
                "Ready to connect event successfully processed"},
               {"connectionNotEstablished", &ConnectionNotEstablished,
                "Not ready to connect event successfully processed: "},
               {"connectionStateChanged", &ConnectionStateChanged,
                "The state of the Internet connection has changed to: "},
           });
}

void Internet::Describe(Fields& field) {
  PluginModule::Describe(field);
  field.State("internetConnectionStatus", internetConnectionStatus);
}

void Internet::LoadPlugin() {
  nativeBridge.Activate("onInternetHandler", OnWibNetworkReachabilityHandler);
  Listen(ConnectionSucceeded, [] { internetConnectionStatus = true; });
  Listen(ConnectionNotEstablished, [](const std::string&) { internetConnectionStatus = false; });
  Listen(ConnectionStateChanged, [](const std::string&) { CheckInternetAccess(); });
  CheckInternetAccess();
}

}  // namespace WibNetworkReachability
