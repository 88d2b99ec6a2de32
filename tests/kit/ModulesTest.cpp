#include "engine/java/StandIns.h"
#include "kit/KitTest.h"
#include "kit/ads/Manager.h"
#include "kit/analytics/EventManager.h"
#include "kit/consent/Policy.h"
#include "kit/reachability/Internet.h"
#include "kit/reviews/RateUs.h"

namespace {

using AnalyticsManager::EventManager;
using GDPRController::Policy;
using testing::ElementsAre;
using testing::HasSubstr;
using WibManager::Manager;
using WibNetworkReachability::Internet;

constexpr const char* kAds = "com.mavo.zeltwibmanager.ZeltWibManager";
constexpr const char* kConsent = "com.mavo.zeltgdpr.ZeltGDPR";
constexpr const char* kReachability = "com.mavo.zeltiternetcheck.ZeltInternetCheck";

class ModulesTest : public KitTest {
 protected:
  // The requests must finish before the calls and lines are dropped, or late ones would turn up in
  // the test's own checks.
  void StartKit() {
    CreateKit();
    FinishRequests();
    TakeCalls();
    TakeInfo();
  }

  void Send(const char* plugin, const std::string& name, const std::string& payload = "") {
    Java::StandIns::SendMessage(plugin, name, payload);
    RunFrames();
  }

  /// Each call as its method, followed by its first argument if that is a text.
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    for (const Java::StandIns::Call& call : Java::StandIns::TakeCalls()) {
      // Emptiness is tested first because arguments[0] needs an element. A first argument of
      // another type, such as a map, gives null, and only the method's name is kept.
      const auto* text =
          call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
      calls.push_back(call.method + (text ? " " + *text : ""));
    }
    return calls;
  }
};

TEST_F(ModulesTest, MessagesFromManyThreadsAreRaisedOnceEachOnTheMainThread) {
  StartKit();
  constexpr size_t kEach = 50;
  std::vector<std::thread::id> raisedOn;
  // The handler needs no lock as long as the messages are raised on the main thread, which is the
  // very thing tested.
  const Subscription accepted = Policy::Accepted.Subscribe(
      [&](const std::string&) { raisedOn.push_back(std::this_thread::get_id()); });
  {
    const auto send = [] {
      for (size_t i = 0; i < kEach; ++i)
        Java::StandIns::SendMessage(kConsent, "policyAccepted", "");
    };
    // Both threads are joined at the end of this block, so all 100 messages have been sent by
    // then. The loop waits for only 50, so frames run while messages are still being sent.
    const std::jthread first(send);
    const std::jthread second(send);
    while (raisedOn.size() < kEach) RunFrames();
  }
  // The capital letter makes this an unknown name that raises nothing; its frame delivers what is
  // left, and the total stays at 2 * 50.
  Send(kConsent, "PolicyAccepted");
  EXPECT_EQ(raisedOn, std::vector(2 * kEach, std::this_thread::get_id()));
}

TEST_F(ModulesTest, TheBannerIsRequestedPresentedAndDismissed) {
  StartKit();
  // No banner has been asked for yet, so this message must present nothing.
  Send(kAds, "standardBannerIsReady");
  Manager::ShowStandardBanner("first", "{}");
  // While the first request is pending, the second makes no readiness call, but its name takes
  // over: "first" becoming ready does nothing, and "second" is logged once although two messages
  // name it.
  Manager::ShowStandardBanner("second", "");
  EXPECT_THAT(TakeInfo(), HasSubstr("Bottom banner is already displayed"));
  for (const char* ready : {"first", "other,second", "second"}) Send(kAds, "contentIsReady", ready);
  Send(kAds, "standardBannerIsReady");
  EXPECT_THAT(TakeCalls(), ElementsAre("isContentReadyForEventWithName first", "logEvent second",
                                       "presentStandardBannerWithParameters {}"));

  // With content ready at once, changing the cross dismisses the banner, asks again for "second"
  // and logs it without waiting for a message. The banner is then presented with the new
  // parameter.
  Java::StandIns::SetAnswer(kAds, "isContentReadyForEventWithName", true);
  Manager::BottomBannerCrossStatus(true);
  Send(kAds, "standardBannerIsReady");
  Manager::DismissStandardBanner();
  // After a dismissal a ready banner is not presented, and the second dismissal reaches no plug-in
  // but only writes a line.
  Send(kAds, "standardBannerIsReady");
  Manager::DismissStandardBanner();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("dismissStandardBanner", "isContentReadyForEventWithName second",
                          "logEvent second",
                          R"(presentStandardBannerWithParameters {"hideCloseButton": true})",
                          "dismissStandardBanner"));
  EXPECT_THAT(TakeInfo(), HasSubstr("There was no display of the standard banner"));
}

TEST_F(ModulesTest, AnalyticsRefusesReservedAndEmptyNamesAndTrimsCustomData) {
  std::vector<std::string> raised;
  const Subscription watching = EventManager::EventAnalytics.Subscribe(
      [&](const std::string& name) { raised.push_back(name); });
  // Before the kit exists an event is still raised to subscribers, but no plug-in is called.
  EventManager::LogEvent("early");
  EXPECT_THAT(TakeCalls(), ElementsAre());

  CreateKit("{enableCorvane: false}");
  TakeCalls();
  TakeInfo();
  // The reserved parts count anywhere in a name, so "a_system" is refused for its "_sys", while
  // "fintech" passes because it has no "_tech". The empty name is refused without a line.
  for (const char* name : {"", "a_system", "a_technique", "fintech"}) EventManager::LogEvent(name);
  // Refused for its empty fourth argument, as the property below is for its empty name.
  EventManager::LogRevenueWithData("coins", 1, 1, "", "receipt", {});
  EventManager::SetUserProperty("", "x");
  EXPECT_THAT(TakeCalls(), ElementsAre("logEvent fintech"));
  EXPECT_THAT(raised, ElementsAre("early", "fintech"));
  EXPECT_THAT(TakeLog(Log::Level::Info),
              ElementsAre(HasSubstr("окончание _sys,"), HasSubstr("окончание _tech,")));

  AnalyticsManager::TextMap data;
  // Ten entries, from "9" down to "0", are two more than are kept.
  for (int i = 9; i >= 0; --i) data.emplace_back(std::to_string(i), "x");
  EventManager::SetCustomData(data);
  // SetCustomData trims the caller's own map: "9" and "8", which stand first, go with a warning
  // each, and the rest is what the plug-in gets.
  EXPECT_EQ(data.size(), 8u);
  EXPECT_EQ(std::get<Java::TextMap>(Java::StandIns::TakeCalls().at(0).arguments.at(0)), data);
  EXPECT_THAT(TakeLog(Log::Level::Warning),
              ElementsAre(HasSubstr("эвент: 9"), HasSubstr("эвент: 8")));
}

TEST_F(ModulesTest, ReachabilityFollowsTheAnswersAndChecksAgainOnAChange) {
  StartKit();
  EXPECT_FALSE(Internet::IsInternetEnabled());
  Send(kReachability, "connectionSucceeded");
  // A change of connection leaves the state as it was and only asks for a new check.
  Send(kReachability, "connectionStateChanged", "cellular");
  EXPECT_TRUE(Internet::IsInternetEnabled());
  EXPECT_THAT(TakeCalls(), ElementsAre("checkInternetAccess"));
  Send(kReachability, "connectionNotEstablished");
  EXPECT_FALSE(Internet::IsInternetEnabled());
}

TEST_F(ModulesTest, NoReviewIsShownUnlessOneIsReady) {
  ReviewsManager::AndroidBridge().ShowRateUs();
  EXPECT_THAT(TakeCalls(), ElementsAre("isReviewReadyToShow"));
}

TEST_F(ModulesTest, TheConfigurationSwitchesOnOneModulesDebugLines) {
  // Written before the kit starts, so that it is there when the configuration is read.
  assets.Write("streaming/default_storage_config.json",
               R"({"tivolan_behaviour": {"config": {"debug_mode": {"GDPRController": true}}}})");
  StartKit();
  Policy::IsBasePolicyAccepted();
  Send(kConsent, "policyError", "late");
  Send(kConsent, "policyShown", "dropped");
  // Debug lines are off for this module, so neither this call nor the ads message after it may
  // appear below.
  Manager::GetAdStatus();
  Send(kAds, "rewardedVideoIsReady");
  const std::string tag = "[<color=green><b>GDPRController</b></color>]: ";
  // The payload of an error is part of its line, while that of the shown event is left out.
  EXPECT_THAT(
      TakeLog(Log::Level::Info),
      ElementsAre(tag + "Call Android. Base policy is ready for display: False",
                  tag + "Policy error event handled: late", tag + "Policy shown event handled"));
}

}  // namespace
