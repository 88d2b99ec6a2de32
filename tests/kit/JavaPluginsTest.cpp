// The modules under a real Java virtual machine, against the plug-ins in tests/kit/plugins.

#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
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
using testing::ElementsAreArray;
using testing::HasSubstr;
using WibManager::Manager;
using WibNetworkReachability::Internet;

class JavaPluginsTest : public KitTest {
 protected:
  // Java has to run before the probe class can be found, and the probe is needed to read the calls
  // which starting the kit causes.
  void StartPlugins() {
    // The link leads to the running test program, so the jar is found beside it whatever the
    // working directory is.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Java::Start(programFolder / "test-plugins.jar");
    probe = Java::FindClass("probe.Probe");
    CreateKit("{enableCorvane: false}", "- {name: Reviews, components: {RateUs: }}");
    // Taking the start-up calls here leaves later checks with only the calls that their own test
    // makes.
    startCalls = TakeCalls();
  }

  // The probe returns its calls as one text with a line for each. Taking them must also empty its
  // list, as each case below expects nothing but its own calls.
  std::vector<std::string> TakeCalls() const {
    return Split(Trim(probe->CallForText("takeCalls")), '\n');
  }

  Java::ObjectRef probe;
  std::vector<std::string> startCalls;
};

TEST_F(JavaPluginsTest, EveryOperationArrivesWithItsJavaTypes) {
  StartPlugins();
  // The order counts too: the review module comes last, after the three modules of the kit, and
  // reachability makes its first check as soon as its handler is set.
  EXPECT_THAT(
      startCalls,
      ElementsAre("setDelegateHandler(com.mavo.zeltwibmanager.JavaMessageHandler, activity)",
                  "setInternalContent(com.mavo.zeltwibmanager.ZeltInternalContentProtocol)",
                  "setDelegateHandler(com.mavo.zeltgdpr.JavaMessageHandler)",
                  "setDelegateHandler(com.mavo.zeltiternetcheck.JavaMessageHandler)",
                  "checkInternetAccess()",
                  "setDelegateHandler(com.mavo.zeltreviewsmanager.JavaMessageHandler, activity)"));

  // The skateboard lies beyond the 16-bit characters, where JNI's modified UTF-8 differs from real
  // UTF-8, so it would arrive damaged if the bytes were passed on unchanged. The empty value must
  // arrive as an empty text, and Java prints "a" first although it is added last.
  AnalyticsManager::TextMap map = {{"ключ", "🛹"}, {"a", ""}};
  // Pairs an operation with the calls it must cause, one to a line, written as the probe prints
  // them. A price of 3 must arrive as 3.0 while the quantity 4 stays whole, which shows the Java
  // types. Functions named without a lambda may return a value; std::function<void()> drops it.
  // The review case alone expects two calls, as a review is shown only after Java has said that
  // one is ready.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { EventManager::LogEvent("старт🛹"); }, "logEvent(старт🛹)"},
      {[&] { EventManager::LogEventWithData("e", map); },
       "logEventWithData(e, {a=, ключ=🛹})"},
      {[&] { EventManager::SetCustomData(map); }, "setCustomData({a=, ключ=🛹})"},
      {[] { EventManager::LogRevenue("p", 1.5f, -2); }, "logRevenue(p, 1.5, -2)"},
      {[] { EventManager::LogRevenueWithData("p", 3, 4, "t", "r", {}); },
       "logRevenueWithData(p, 3.0, 4, t, r, {})"},
      {[] { EventManager::SetUserProperty("p", "v"); }, "setUserProperty(p, v)"},
      {[] { EventManager::SetOnceUserProperty("p", "v"); }, "setOnceUserProperty(p, v)"},
      {[] { EventManager::UnsetUserProperty("p"); }, "unsetUserProperty(p)"},
      {[] { EventManager::AddUserProperty("p", 7); }, "addUserProperty(p, 7)"},
      {[] { EventManager::AppendUserProperty("p", "v"); }, "appendUserProperty(p, v)"},
      {[] { EventManager::PrependUserProperty("p", "v"); }, "prependUserProperty(p, v)"},
      {[] { EventManager::SetUserProperties("{}"); }, "setUserProperties({})"},
      {EventManager::ApplyUserProperties, "applyUserProperties()"},
      {EventManager::ClearUserProperties, "clearUserProperties()"},
      {[] { Manager::PresentStandardBannerWithParameters("x"); },
       "presentStandardBannerWithParameters(x)"},
      {WibManager::NativeBridge::DismissStandardBanner, "dismissStandardBanner()"},
      {[] { EXPECT_FALSE(Manager::IsContentReadyForEventWithName("e", "p")); },
       "isContentReadyForEventWithName(e, p)"},
      {[] { EXPECT_TRUE(Manager::IsRewardedVideoReadyToShow()); }, "isRewardedVideoReadyToShow()"},
      {[] { Manager::SetAdStatus("nothing"); }, "setAdStatus(nothing)"},
      {[] { EXPECT_TRUE(Manager::GettingAdStatus()); }, "getAdStatus()"},
      {Manager::CloseInternalContent, "closeInternalContent()"},
      {Policy::ShowPolicyContent, "showPolicyContent()"},
      {Policy::ShowRegisterPolicyContent, "showRegisterPolicyContent()"},
      {Policy::AcceptBasePolicy, "acceptBasePolicy()"},
      {Policy::AcceptRegisterPolicy, "acceptRegisterPolicy()"},
      {Policy::GetPrivacyUrl, "getPrivacyUrl()"},
      {Policy::GetTosUrl, "getTosUrl()"},
      {[] { EXPECT_EQ(Policy::GetEulaUrl(), ""); }, "getEulaUrl()"},
      {[] { EXPECT_EQ(Policy::GetBaseText(), "Правила 🛹"); }, "getBaseText()"},
      {Policy::GetRegisterText, "getRegisterText()"},
      {Policy::IsReady, "isPolicyReady()"},
      {Policy::IsBasePolicyRequired, "isBasePolicyRequired()"},
      {Policy::IsRegisterPolicyRequired, "isRegisterPolicyRequired()"},
      {Policy::IsBasePolicyAccepted, "isBasePolicyAccepted()"},
      {Policy::IsRegisterPolicyAccepted, "isRegisterPolicyAccepted()"},
      {[] { Internet::CheckInternetAccess("u"); }, "checkInternetAccess(u)"},
      {[] { Internet::StartInternetChecking("u", 30); }, "startInternetChecking(u, 30)"},
      {Internet::StopInternetChecking, "stopInternetChecking()"},
      {[] { ReviewsManager::AndroidBridge().ShowRateUs(); }, "isReviewReadyToShow()\nshowReview()"},
  };
  for (const auto& [operation, calls] : cases) {
    operation();
    // Taken after each operation, so that a stray or missing call is reported against the
    // operation that caused it.
    EXPECT_THAT(TakeCalls(), ElementsAreArray(Split(calls, '\n')));
  }
  // Asked after all the operations, so a value that any of them left held would show.
  EXPECT_FALSE(probe->CallForBool("anyValueIsHeld"));
}

TEST_F(JavaPluginsTest, MessagesFromJavaThreadsAreRaisedOnceEachOnTheMainThread) {
  StartPlugins();
  std::vector<std::string> raised;
  // The id is captured while the lambda is made on the test's thread. A payload raised elsewhere
  // is replaced by a fixed text, which then fails the comparison below.
  const auto note = [&, mainThread = std::this_thread::get_id()](const std::string& payload) {
    raised.push_back(std::this_thread::get_id() == mainThread ? payload : "on another thread");
  };
  // The subscriptions must stay alive until the frames have run. The review handler ignores what
  // Java sent and notes a word of its own, so "dropped" never reaches the list.
  const Subscription watching[] = {
      Policy::Accepted.Subscribe(note), Manager::ShouldShowInternalContent.Subscribe(note),
      Manager::FullscreenContentWillAppear.Subscribe(note),
      ReviewsManager::RateUs::ReviewsError.Subscribe([&] { note("review"); })};

  // The last argument is the number of times to send, hence three equal entries below.
  probe->Call("send", {"consent", "policyAccepted", "да🛹", 3});
  probe->Call("send", {"internal", "shouldShowInternalContent", "inner", 1});
  probe->Call("send", {"ads", "fullscreenContentWillAppear", "", 1});
  probe->Call("send", {"reviews", "reviewsError", "dropped", 1});
  probe->Call("send", {"reachability", "connectionSucceeded", "", 1});
  // Messages wait until the main thread runs a frame, so nothing may have been raised yet.
  EXPECT_THAT(raised, ElementsAre());
  RunFrames(2);
  // The messages of different plug-ins keep the order in which they were sent, and an empty
  // payload is still raised.
  EXPECT_THAT(raised, ElementsAre("да🛹", "да🛹", "да🛹", "inner", "", "review"));
  // Nothing subscribes to the reachability message here; it shows in the module's state instead.
  EXPECT_TRUE(Internet::IsInternetEnabled());
}

TEST_F(JavaPluginsTest, AThrowingMethodGivesTheNeutralResultAndIsLogged) {
  StartPlugins();
  probe->Call("fail", {"isPolicyReady"});
  EXPECT_FALSE(Policy::IsReady());
  // A pending Java exception would spoil later JNI calls, so a true answer from another method
  // shows that the first one was cleared.
  EXPECT_TRUE(Policy::IsBasePolicyRequired());
  EXPECT_THAT(TakeLog(Log::Level::Exception),
              ElementsAre("java.lang.IllegalStateException: сбой in isPolicyReady"));
  // Calls made directly on a Java object throw in C++, unlike those of the modules, which log and
  // return a neutral value. Here an argument of the wrong type causes it, and in the next line a
  // result of the wrong type.
  EXPECT_THROW(probe->Call("fail", {7}), std::runtime_error);
  EXPECT_THROW(probe->CallForBool("takeCalls"), std::runtime_error);
}

TEST_F(JavaPluginsTest, AMissingClassIsLoggedAtEveryCall) {
  // Set before Java starts, because the virtual machine's default locale is expected to take its
  // country from here.
  Device::Current().country = "BR";
  // The assets folder holds none of the plug-in classes, so each lookup by a module must fail.
  Java::Start(assets.Path());
  Policy::nativeBridge.SetDebugMode(true);
  Manager::nativeBridge.SetDebugMode(true);
  TakeInfo();

  EXPECT_FALSE(Policy::IsReady());
  EXPECT_EQ(Policy::GetTosUrl(), "");
  EXPECT_EQ(Manager::GetAdStatus(), "");
  // Two consent calls and one ads call give three entries: a failed lookup is reported again at
  // the next call, not just once.
  EXPECT_THAT(
      TakeLog(Log::Level::Exception),
      ElementsAre(HasSubstr("ZeltGDPR"), HasSubstr("ZeltGDPR"), HasSubstr("ZeltWibManager")));
  // Debug mode is on for both modules, yet only the ads call writes its line; the failed consent
  // calls write none.
  EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre(HasSubstr("Call Android. Get ad status")));
  EXPECT_EQ(
      Java::FindClass("java.util.Locale")->CallForObject("getDefault")->CallForText("getCountry"),
      "BR");
}

}  // namespace
