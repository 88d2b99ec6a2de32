#pragma once

#include "kit/ads/NativeBridge.h"
#include "kit/plugins/PluginModule.h"

namespace WibManager {

/// The ads module: the bottom banner, full-screen content and rewarded video.
class Manager final : public NativePlugins::PluginModule<Manager>, public NativeBridge {
 public:
  static constexpr std::string_view version = "1.4.3";

  static inline NativePlugins::PayloadEvent ContentIsReady;
  static inline Event<> StandardBannerIsReady;
  static inline Event<> DidPresentProductViewController;
  static inline Event<> DidDismissProductViewController;
  static inline Event<> StandardBannerCloseButtonClicked;
  static inline NativePlugins::PayloadEvent FullscreenContentWillAppear;
  static inline NativePlugins::PayloadEvent FullscreenContentDidDisappear;
  static inline NativePlugins::PayloadEvent ContentViewIsFailedToShow;
  static inline Event<> RewardedVideoIsReady;
  static inline Event<> RewardedVideoWillAppear;
  static inline NativePlugins::PayloadEvent RewardedVideoDidDisappear;
  static inline NativePlugins::PayloadEvent RewardedVideoIsFailedToShow;
  static inline NativePlugins::PayloadEvent ShouldShowInternalContent;

  /// Whether ads are switched on.
  static bool GettingAdStatus() { return GetAdStatus() == "all"; }

  /// Asks for the bottom banner, which is presented when the plug-in has it ready. An empty event
  /// name or parameter text keeps the current one.
  static void ShowStandardBanner(const std::string& standardBanner, const std::string& parameters);

  /// Hides the banner and drops the request for it.
  static void DismissStandardBanner();

  /// Asks for the banner again; true hides its close button.
  static void BottomBannerCrossStatus(bool show);

  static void OnManagerHandler(const std::string& eventName, const std::string& messageData);

  void Describe(Fields& field) override;

 private:
  void LoadPlugin() override;

  static void ReportBannerWhenReady(const std::string& readyContent);
  static void PresentBanner();

  static inline std::string eventBottomBanner = "present_standard_banner";
  /// JSON text for the plug-in.
  static inline std::string bannerParameters;
  /// Held while a request for the banner stands.
  static inline Subscription subscription;
  static inline Subscription awaitingContent;
  static inline bool presented = false;
};

}  // namespace WibManager
