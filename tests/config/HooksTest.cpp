/*
 * Checks components that turn clicks, enabling and messages from the kit into analytics events,
 * kit calls, volume changes, opened links and review requests. A test loads a scene, triggers it
 * through Click, SetActive or Manager::OnManagerHandler, and then reads the results from
 * TakeEvents, the log or the calls recorded by Java::StandIns. Taking events or calls empties the
 * record, so each check sees what happened since the last one. Setting the clock's scale to 0
 * stops game time and so shows which delays run on real time.
 */
#include "config/analytics/AnalyticsWords.h"
#include "config/notices/InternetChecker.h"
#include "config/notices/Notification.h"
#include "config/rateus/RateUsHandlerBase.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/java/StandIns.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "kit/ads/Manager.h"
#include "kit/startup/MavoResourcesManager.h"
#include "support/AnalyticsTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using WibManager::Manager;

namespace {

class Hooks : public AnalyticsTest {
 protected:
  // Raises the button's event directly, without going through pointer input.
  static void Click(const std::string& path) { Get<ui::Button>(path).onClick.Raise(); }

  // Takes the whole record, so calls of other methods are dropped too; a second count right after
  // it would find nothing.
  static int CountCalls(const std::string& method) {
    return std::ranges::count(Java::StandIns::TakeCalls(), method, &Java::StandIns::Call::method);
  }
};

TEST_F(Hooks, SendersAttachTheWordsThatAreSetWhenTheirDelayEnds) {
  Clock::SetScale(0);
  // The words appear in the order of paramKeys, not of the components. blank holds just a space
  // and unknown is set nowhere, so both are left out. The same click sends tap and sets from, and
  // the delay is what lets from=menu get into the event.
  LoadScene(R"(
    - name: Button
      components:
        Button:
        SessionCountKeySetter: {key: session}
        ButtonCustomAnalyticsSender:
          eventName: tap
          paramKeys: [place, blank, unknown, from, cross, session]
          parameters: {Parameters: {pairs: [{Key: blank, Value: " "}]}}
        ButtonSetAnalyticsKey: {key: from, value: menu}
        CrossClickedAnalyticsKey: {key: cross, value: closed}
        LogEventWithDataButton: {customEvent: direct}
        CustomEnableAnalyticsSender: {eventName: shown, delay: 0})");
  RunFrames();
  Manager::OnManagerHandler("standardBannerCloseButtonClicked", "");
  Click("Button");
  // These two do not wait: shown has a delay of 0 and direct is sent within the click. The tap
  // event follows within 0.2 seconds of real time.
  EXPECT_THAT(TakeEvents(), ElementsAre("shown", "direct key=value"));
  RunSeconds(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("tap place=Start from=menu cross=closed session=1"));
}

TEST_F(Hooks, EachSenderAnswersItsOwnTrigger) {
  LoadScene(R"(
    - name: Panel
      components:
        Button: {onClick: [{call: CustomAnalyticsSender.CustomSend}]}
        LogEventOnEnable: {customEvent: opened}
        LogEventWithDataOnEnable: {customEvent: seen, key: panel, value: shop}
        CustomAnalyticsSender: {eventName: called, paramKeys: [from], delay: 0}
        LogEventButton: {customEvent: tapped}
        ButtonCustomSetAnalyticsKey: {Key: from, Value: shop}
        CustomButtonLogEventData: {eventName: bought, paramKeys: [from], delay: 0}
        CustomDisableAnalyticsSender: {eventName: closed})");
  EXPECT_THAT(TakeEvents(), ElementsAre("opened", "seen panel=shop"));
  // The click runs its handlers in the order of the scene. CustomSend comes before from is set, so
  // called has no parameter, while bought comes after it and carries from=shop. Moving a component
  // in the scene changes the result.
  Click("Panel");
  EXPECT_THAT(TakeEvents(), ElementsAre("called", "tapped", "bought from=shop"));

  // On an object that is switched off, the delay counts game time.
  Clock::SetScale(0);
  ObjectAt("Panel").SetActive(false);
  RunSeconds(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Clock::SetScale(1);
  RunSeconds(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("closed"));
}

TEST_F(Hooks, TheBannersCrossCanSwitchAdsOffAndAButtonBackOn) {
  LoadScene(R"(
    - name: Ads
      components:
        Ad:
        GdprController:
        CustomBottomCrossHandler: {CustomEvent: [{call: Ad.IsDisabled, with: true}]}
        Button: {onClick: [{call: Ad.IsDisabled, with: false}]})");
  RunFrames();
  Manager::OnManagerHandler("standardBannerCloseButtonClicked", "");
  Click("Ads");
  std::vector<std::string> calls;
  for (const Java::StandIns::Call& call : Java::StandIns::TakeCalls()) {
    // Relies on each recorded call having a string as its first argument; at or std::get throws
    // otherwise.
    calls.push_back(call.method + " " + std::get<std::string>(call.arguments.at(0)));
  }
  EXPECT_THAT(calls, ElementsAre("setAdStatus nothing",
                                 "isContentReadyForEventWithName present_standart_banner",
                                 "setAdStatus all"));
}

TEST_F(Hooks, TheConnectionCheckPassesOnlyOnlineAndKeepsTheScenesChecker) {
  LoadScene(R"(
    - {name: Checker, components: {InternetChecker: }}
    - {name: Link, components: {Button: , ButtonInternetCheck: }})");
  int passed = 0;
  Get<ButtonInternetCheck>("Link").onStabilishConnection.Subscribe([&] { ++passed; }).Keep();
  // Carrier data counts as online, so one of the two clicks passes.
  for (const auto reachability :
       {Device::Reachability::NotReachable, Device::Reachability::CarrierDataNetwork}) {
    Device::Current().reachability = reachability;
    Click("Link");
  }
  EXPECT_EQ(passed, 1);
  // Had the check created a checker of its own, its object would have another name.
  EXPECT_EQ(GameDev::Store::InternetChecker::Instance().Object().name, "Checker");
}

TEST_F(Hooks, AScreenIsReportedAfterItsSenderIsGoneAndEveryFacadeEndsTheSession) {
  LoadScene("[{name: S, components: {ShowScreenAnalyticsSender: {value: Shop}}}]");
  // Loading the second scene removes the sender while its report is still waiting. The event has
  // to arrive all the same, about one second after the sender appeared.
  LoadScene("[{name: Second, components: {AnaliticsBridge: }}]");
  RunSeconds(0.9);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  RunSeconds(0.2);
  // Tearing down the engine is what ends the session, so this has to stay the last step that needs
  // a scene.
  engine.reset();
  EXPECT_THAT(TakeEvents(),
              ElementsAre("Show_Screen Screen_Name=Shop", "EndSession", "EndSession"));
}

TEST_F(Hooks, NestedPanelsPutTheBannerBackStepByStep) {
  LoadScene(R"(
    - {name: Outer, components: {BottomBannerManager: }}
    - {name: Inner, active: false, components: {BottomBannerManager: {bottomBannerWhileEnabled: Show}}})");
  // Inner asks for the banner, so opening it presents one. Closing it brings back the state of
  // Outer, without a banner, and closing Outer brings back the state before both.
  for (const auto& [panel, isOpen, isShown] :
       {std::tuple{"Inner", true, true}, {"Inner", false, false}, {"Outer", false, true}}) {
    ObjectAt(panel).SetActive(isOpen);
    Manager::OnManagerHandler("standardBannerIsReady", "");
    EXPECT_EQ(CountCalls("presentStandardBannerWithParameters"), isShown) << panel << isOpen;
  }
}

TEST_F(Hooks, TheVolumeReturnsAfterContentThatAppearedTwice) {
  LoadScene("[{name: P, components: {AudioPauser: }}]");
  RunFrames();
  audio::AudioListener::SetVolume(0.7f);
  Manager::OnManagerHandler("fullscreenContentWillAppear", "");
  // The second message finds the volume already at 0 and must not store that as the value to
  // return to, or 0.7 would be lost.
  Manager::OnManagerHandler("fullscreenContentWillAppear", "");
  EXPECT_EQ(audio::AudioListener::Volume(), 0);
  Manager::OnManagerHandler("fullscreenContentDidDisappear", "");
  EXPECT_EQ(audio::AudioListener::Volume(), 0.7f);
}

TEST_F(Hooks, TheTermsButtonOpensOnlyWebLinksAndOtherwiseShowsTheNoticeForTwoSeconds) {
  std::string opened;
  Device::Current().browser = [&](const std::string& url) { opened = url; };
  Clock::SetScale(0);
  LoadScene(R"(
    - {name: Alert, components: {AlertView: {WindowNoConnection: Window}}, children: [{name: Window, active: false}]}
    - {name: Bare, components: {Button: , TermsButton: {term: TermsOfUse}}}
    - {name: Spare, components: {Button: , TermsButton: {term: TermsOfUse, directUrl: "http://127.0.0.1/own"}}})");
  // link is what the kit answers for the terms address, while opened and showsNotice are the
  // expected results.
  struct Case {
    bool isKitReady;
    bool isOnline;
    const char* button;
    std::string link;
    std::string opened;
    bool showsNotice;
  };
  // A kit that is not ready opens nothing, even with a directUrl at hand. Once it is ready, its
  // link wins over directUrl if it is a web link; a file link or an empty one gives way to
  // directUrl. Bare has no directUrl, so a blank link leaves just the notice. Offline, the page is
  // opened and the notice is shown as well.
  const Case cases[] = {
      {false, true, "Spare", "https://127.0.0.1/tos", "", true},
      {true, true, "Spare", "https://127.0.0.1/tos", "https://127.0.0.1/tos", false},
      {true, true, "Spare", "file:///etc/passwd", "http://127.0.0.1/own", false},
      {true, true, "Bare", " ", "", true},
      {true, false, "Spare", "", "http://127.0.0.1/own", true},
  };
  for (const Case& each : cases) {
    CustomCode::MavoResourcesManager::isInit = each.isKitReady;
    using enum Device::Reachability;
    Device::Current().reachability = each.isOnline ? LocalAreaNetwork : NotReachable;
    Java::StandIns::SetAnswer("com.mavo.zeltgdpr.ZeltGDPR", "getTosUrl", each.link);
    // A click that opens nothing would otherwise leave the address of the round before.
    opened.clear();
    Click(each.button);
    // The notice is still up at 1.9 seconds and gone at 2.1, in real time because the scale is 0.
    // Each round therefore starts with the window closed.
    RunSeconds(1.9);
    EXPECT_EQ(opened, each.opened);
    EXPECT_EQ(ObjectAt("Alert/Window").IsActive(), each.showsNotice) << each.link;
    RunSeconds(0.2);
    EXPECT_FALSE(ObjectAt("Alert/Window").IsActive());
  }
}

TEST_F(Hooks, TheReviewIsAskedForOnceAndThenNotForSixMonths) {
  constexpr const char* kScene = R"(
    - {name: A, components: {SessionCounterRateUs: {sessionNumberAfterWhichShowRateUs: 3}}}
    - {name: B, components: {SessionCounterRateUs: {sessionNumberAfterWhichShowRateUs: 3}}})";
  // Moves the clock to the given local time, loads the scene afresh and returns how many review
  // requests that load caused.
  const auto promptsAt = [&](const CalendarFields& time) {
    Clock::SetNow(Clock::Now() + (DateTime(time) - DateTime::LocalNow()));
    LoadScene(kScene);
    RunFrames(2);
    return CountCalls("isReviewReadyToShow");
  };
  EXPECT_EQ(promptsAt({2030, 8, 31, 11}), 0);
  // Two components are in the scene, yet one request is made, and afterwards neither handler is
  // left.
  EXPECT_EQ(promptsAt({2030, 8, 31, 12}), 1);
  EXPECT_THAT(Scenes::FindAll<ZeltDev::RateUs::Example::RateUsHandlerBase>(), IsEmpty());
  // Six months after 31 August is 28 February, as that month has no 31st. The time of day counts
  // too: the request was made at 12, so 9 is too early and 15 is late enough.
  EXPECT_EQ(promptsAt({2031, 2, 28, 9}), 0);
  EXPECT_EQ(promptsAt({2031, 2, 28, 15}), 1);

  // A stored date that cannot be parsed blocks the request, and each of the two components logs an
  // exception.
  Settings::SetString("LastDateRateUs", "yesterday");
  EXPECT_EQ(promptsAt({2040, 1, 1}), 0);
  EXPECT_THAT(TakeLog(Log::Level::Exception), SizeIs(2));
}

TEST_F(Hooks, AWaitingReviewRequestEndsWithItsSceneButNotWithItsPanel) {
  constexpr const char* kScene = R"([{name: Panel, components:
      {SessionCounterRateUs: {sessionNumberAfterWhichShowRateUs: 1, isNeedWaiting: true}}}])";
  LoadScene(kScene);
  RunSeconds(1);
  LoadScene(kScene);
  RunFrames();
  ObjectAt("Panel").SetActive(false);
  // By now 2.5 seconds have passed since the first scene loaded and 1.5 since the second. No call
  // yet means that the first request ended with its scene; the second one comes due within the
  // next second, although its panel is off.
  RunSeconds(1.5);
  EXPECT_EQ(CountCalls("isReviewReadyToShow"), 0);
  RunSeconds(1);
  EXPECT_EQ(CountCalls("isReviewReadyToShow"), 1);
}

TEST_F(Hooks, TheReviewTimerAddsUpGameTimeAcrossScenes) {
  constexpr const char* kScene =
      "[{name: T, components: {TimerRateUs: {minutesCount: 1, isAllSessions: true}}}]";
  LoadScene(kScene);
  RunSeconds(40);
  LoadScene(kScene);
  Clock::SetScale(0);
  // Stopped time adds nothing: 40 + 0 + 21 = 61 seconds passes the one minute, and the 40 were
  // gathered in the scene before.
  RunSeconds(30);
  EXPECT_EQ(CountCalls("isReviewReadyToShow"), 0);
  Clock::SetScale(1);
  RunSeconds(21);
  EXPECT_EQ(CountCalls("isReviewReadyToShow"), 1);
}

TEST_F(Hooks, TheReviewGateNamesWhatHoldsItBack) {
  constexpr const char* kScene = R"([{name: G, components:
      {RateUsExample: , Button: {onClick: [{call: RateUsExample.TryAndShowRateUs}]}}}])";
  // The first row has too little time, and the second has waited but lacks sessions. Loading again
  // adds a session and keeps the time gathered so far, so one more second is enough for the third
  // row. The fourth finds the request already made.
  for (const auto& [startsScene, seconds, line] : {std::tuple{true, 1, "достаточно времени"},
                                                   {false, 10, "достаточно сессий"},
                                                   {true, 1, "Отправка запроса"},
                                                   {false, 1, "Уже показывали"}}) {
    if (startsScene) LoadScene(kScene);
    RunSeconds(seconds);
    Click("G");
    EXPECT_THAT(TakeLog(Log::Level::Info).back(), HasSubstr(line));
  }
  // Counted once at the end, so it covers all four clicks.
  EXPECT_EQ(CountCalls("isReviewReadyToShow"), 1);
}

}  // namespace
