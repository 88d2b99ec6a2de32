/*
 * Runs the bottom banner as a request that waits for the plug-in, and turns the plug-in's messages
 * into events. ShowStandardBanner stores what to show and subscribes; PresentBanner runs when the
 * banner is reported ready, and DismissStandardBanner ends both subscriptions. The state is
 * static, so the whole program shares one banner.
 */
#include "kit/ads/Manager.h"

#include "engine/core/Strings.h"
#include "kit/analytics/EventManager.h"

namespace WibManager {

REGISTER_TYPE(Manager);

void Manager::ShowStandardBanner(const std::string& standardBanner, const std::string& parameters) {
  // Stored before the check for a standing request, so a call that is turned away below still
  // changes what that request will show and log.
  if (!standardBanner.empty()) eventBottomBanner = standardBanner;
  if (!parameters.empty()) bannerParameters = parameters;
  // Dismissing also ends the subscription, so a banner on screen is replaced, while a request
  // still waiting stops at the next line.
  if (presented) DismissStandardBanner();
  if (subscription) return nativeBridge.Log("Bottom banner is already displayed");

  // The analytics event is logged at once if the content is ready, otherwise by
  // ReportBannerWhenReady. Presentation does not depend on this and waits for its own message.
  if (IsContentReadyForEventWithName(eventBottomBanner, "")) {
    AnalyticsManager::EventManager::LogEvent(eventBottomBanner);
  } else {
    awaitingContent = ContentIsReady.Subscribe(ReportBannerWhenReady);
  }
  // Stays in force after the banner appears, so a further ready message presents it again with the
  // parameters current at that time.
  subscription = StandardBannerIsReady.Subscribe(PresentBanner);
}

void Manager::DismissStandardBanner() {
  // The flag is cleared as it is read, so a second call does not reach the plug-in. A request that
  // was still waiting is dropped below all the same.
  if (std::exchange(presented, false)) {
    NativeBridge::DismissStandardBanner();
  } else {
    nativeBridge.Log("There was no display of the standard banner");
  }
  subscription.End();
  awaitingContent.End();
}

void Manager::BottomBannerCrossStatus(bool show) {
  // The empty name keeps the current event. A banner on screen is dismissed and asked for anew,
  // and a waiting request simply picks up the new parameters.
  ShowStandardBanner("", show ? R"({"hideCloseButton": true})" : R"({"hideCloseButton": false})");
}

void Manager::OnManagerHandler(const std::string& eventName, const std::string& messageData) {
  // Each row ties a message name to an event and a log text. The texts that end in a colon belong
  // to the events with a payload.
  Dispatch(eventName, messageData,
           {
               {"contentIsReady", &ContentIsReady, "Content ready to be displayed: "},
               {"standardBannerIsReady", &StandardBannerIsReady,
                "Standard banner ready to be displayed"},
               {"didPresentProductViewController", &DidPresentProductViewController,
                "Opening a store window inside an application"},
               {"didDismissProductViewController", &DidDismissProductViewController,
                "Closing the store window inside the application"},
               {"standardBannerCloseButtonClicked", &StandardBannerCloseButtonClicked,
                "Close button pressed on standard banner"},
               {"fullscreenContentWillAppear", &FullscreenContentWillAppear,
                "Fullscreen content appeared: "},
               {"fullscreenContentDidDisappear", &FullscreenContentDidDisappear,
                "Fullscreen content closed: "},
               {"contentViewIsFailedToShow", &ContentViewIsFailedToShow,
                "Content view is failed to show: "},
               {"rewardedVideoIsReady", &RewardedVideoIsReady, "Rewarded video is ready to show"},
               {"rewardedVideoWillAppear", &RewardedVideoWillAppear, "Rewarded video appeared"},
               {"rewardedVideoDidDisappear", &RewardedVideoDidDisappear, "Rewarded video closed: "},
               {"rewardedVideoIsFailedToShow", &RewardedVideoIsFailedToShow,
                "Rewarded video is failed to show: "},
               {"shouldShowInternalContent", &ShouldShowInternalContent, "Show internal content: "},
           });
}

void Manager::Describe(Fields& field) {
  PluginModule::Describe(field);
  field.State("eventBottomBanner", eventBottomBanner);
  field.State("bannerParameters", bannerParameters);
  field.State("subscription", static_cast<bool>(subscription));
  field.State("presented", presented);
}

void Manager::LoadPlugin() {
  nativeBridge.Activate("onManagerHandler", OnManagerHandler);
  // Internal content reports to the same handler, so its messages go through the same table as the
  // plug-in's own.
  SetInternalContent("WibManagerInternalFS", "onManagerHandler", OnManagerHandler);
}

void Manager::ReportBannerWhenReady(const std::string& readyContent) {
  // Other content may become ready first; the subscription stays until a payload contains the
  // banner's event name.
  if (!Contains(readyContent, eventBottomBanner)) return;
  AnalyticsManager::EventManager::LogEvent(eventBottomBanner);
  awaitingContent.End();
}

void Manager::PresentBanner() {
  PresentStandardBannerWithParameters(bannerParameters);
  presented = true;
}

}  // namespace WibManager
