#pragma once

#include "kit/plugins/AndroidBridge.h"

namespace GDPRController {

/// The calls of the consent plug-in. Every query asks it anew.
class NativeBridge {
 public:
  static NativePlugins::AndroidBridge nativeBridge;

  static void ShowPolicyContent();
  static void ShowRegisterPolicyContent();
  static void AcceptBasePolicy();
  static void AcceptRegisterPolicy();

  static std::string GetPrivacyUrl();
  static std::string GetEulaUrl();
  static std::string GetTosUrl();
  static std::string GetBaseText();
  static std::string GetRegisterText();

  static bool IsPolicyReady();
  static bool IsBasePolicyRequired();
  static bool IsRegisterPolicyRequired();
  static bool IsBasePolicyAccepted();
  static bool IsRegisterPolicyAccepted();
};

}  // namespace GDPRController
