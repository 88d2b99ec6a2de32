#pragma once

#include "kit/plugins/PluginModule.h"
#include "kit/reviews/IRateUsBridge.h"

namespace ReviewsManager {

/// The calls of the review plug-in.
class NativeBridge {
 public:
  static NativePlugins::AndroidBridge nativeBridge;

  static bool IsReviewReadyToShow();
  static void ShowReview();
};

/// The store review module. The kit does not start it: messages arrive only once a scene holds it.
class RateUs final : public NativePlugins::PluginModule<RateUs>, public NativeBridge {
 public:
  static constexpr std::string_view version = "1.2.0";

  static inline Event<> ReviewsWillAppear;
  static inline Event<> ReviewsDidDisappear;
  static inline Event<> ReviewsError;

  static void onReviewsManagerHandler(const std::string& eventName, const std::string& messageData);

 private:
  void LoadPlugin() override;
};

/// Leads the rate-us prompt to the review plug-in.
class AndroidBridge final : public ZeltDev::RateUs::IRateUsBridge {
 public:
  void ShowRateUs() override;
};

}  // namespace ReviewsManager
