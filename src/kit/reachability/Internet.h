#pragma once

#include "kit/plugins/PluginModule.h"

namespace WibNetworkReachability {

/// The calls of the reachability plug-in. The results of checks come back as messages.
class NativeBridge {
 public:
  static NativePlugins::AndroidBridge nativeBridge;

  static void CheckInternetAccess();
  static void CheckInternetAccess(const std::string& url);
  static void StartInternetChecking(const std::string& url, int timeInterval);
  static void StopInternetChecking();

  /// Always false: the plug-in has no such query.
  static bool IsInternetEnabled();
};

/// The reachability module: checks at start-up and whenever the connection changes.
class Internet final : public NativePlugins::PluginModule<Internet>, public NativeBridge {
 public:
  static constexpr std::string_view version = "1.1.2";

  static inline Event<> ConnectionSucceeded;
  static inline NativePlugins::PayloadEvent ConnectionNotEstablished;
  static inline NativePlugins::PayloadEvent ConnectionStateChanged;

  /// The plug-in's last answer; false before its first.
  static bool IsInternetEnabled() { return internetConnectionStatus; }

  static void OnWibNetworkReachabilityHandler(const std::string& eventName,
                                              const std::string& messageData);

  void Describe(Fields& field) override;

 private:
  void LoadPlugin() override;

  static inline bool internetConnectionStatus = false;
};

}  // namespace WibNetworkReachability
