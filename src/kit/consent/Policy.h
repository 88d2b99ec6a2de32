#pragma once

#include "kit/consent/NativeBridge.h"
#include "kit/plugins/PluginModule.h"

namespace GDPRController {

/// The consent module. The plug-in shows the policy and keeps the answer; the game only asks.
class Policy final : public NativePlugins::PluginModule<Policy>, public NativeBridge {
 public:
  static constexpr std::string_view version = "1.2.2";

  static inline Event<> Ready;
  static inline Event<> Shown;
  static inline NativePlugins::PayloadEvent Error;
  static inline NativePlugins::PayloadEvent Accepted;
  static inline NativePlugins::PayloadEvent Revoked;
  static inline Event<> Completed;

  static bool IsReady() { return IsPolicyReady(); }

  static void OnPolicyHandler(const std::string& eventName, const std::string& messageData);

 private:
  void LoadPlugin() override;
};

}  // namespace GDPRController
