#pragma once

#include "kit/plugins/AndroidBridge.h"

namespace WibManager {

/// The calls of the ad plug-in.
class NativeBridge {
 public:
  static NativePlugins::AndroidBridge nativeBridge;

  static void SetInternalContent(std::string_view objectName, std::string_view handlerMethodName,
                                 Java::MessageHandler handler);
  static void CloseInternalContent();

  static void PresentStandardBannerWithParameters(const std::string& bannerParameters);
  static void DismissStandardBanner();
  /// In pixels; the plug-in reports none, so these are 0.
  static float GetBannerWidth();
  static float GetBannerHeight();

  static bool IsContentReadyForEventWithName(const std::string& eventName,
                                             const std::string& eventParameters);
  static bool IsRewardedVideoReadyToShow();

  /// "all" or "nothing".
  static void SetAdStatus(const std::string& activityValue);
  static std::string GetAdStatus();
};

}  // namespace WibManager
