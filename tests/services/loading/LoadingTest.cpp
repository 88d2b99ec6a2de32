/*
 * Times the way from the loading scene to its target, with conditions that hold it up, and checks
 * the buttons that start a load. Launch loads a scene with the loader and the given conditions,
 * SecondsUntil runs frames until the target is active, and the expected times are sums of waiting
 * and a fixed remainder. Game time stands still throughout, so the loader has to work with real
 * time.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/consent/Policy.h"
#include "services/loading/AbstractCondition.h"
#include "services/loading/LoadSceneController.h"
#include "support/SceneTest.h"

namespace {

using namespace ZeltDev::LoadSceneManager;
using testing::ElementsAre;

constexpr double kTolerance = 0.15;

/// Is met from a moment of real time on; before that it may fail.
class TimedCondition final : public AbstractCondition {
 public:
  void Describe(Fields& field) override {
    AbstractCondition::Describe(field);
    field("metAt", metAt);
    field("fails", fails);
  }

  bool IsInited() override {
    // Throws on being asked, which stands for a condition that breaks rather than one that is
    // merely unmet.
    if (fails) throw std::runtime_error("broken condition");
    return Clock::RealTime() >= metAt;
  }

 private:
  // Far beyond the 20 s limit of SecondsUntil, so by default the condition is never met during a
  // test.
  double metAt = 1000;
  bool fails = false;
};

REGISTER_TYPE(TimedCondition);

class Loading : public SceneTest {
 protected:
  Loading() {
    // Offline, the loader doesn't wait for consent; the test that needs the wait turns the network
    // on.
    Device::Current().reachability = Device::Reachability::NotReachable;
    Clock::SetScale(0);
    assets.Write("scenes/Race.yaml", "[]");
    assets.Write("scenes/Menu.yaml", R"(
- {name: Play, components: {Button: , ButtonLoadView: {NextSceneId: {sceneName: Race}}}}
- {name: Blank, components: {Button: , ButtonLoadView: {NextSceneId: {sceneName: " "}}}}
- {name: Again, components: {Button: , ButtonRestart: }})");
  }

  void Launch(const std::string& conditions = "") {
    LoadScene(R"(
- {name: Bar, components: {Image: {fill: Horizontal}, ViewLoad: }}
- name: Loader
  template: services/loader
  components: {ConditionsBeforeLoad: {conditions: [)" +
                  conditions + "]}}",
              "Loading");
  }

  /// Gives up after 20 s.
  double SecondsUntil(const std::string& scene) {
    const double start = Clock::RealTime();
    while (Scenes::ActiveName() != scene && Clock::RealTime() < start + 20) RunFrames();
    // After giving up this is about 20, which fails the comparisons instead of hanging the run.
    return Clock::RealTime() - start;
  }

  static void Click(const char* path) { Get<ui::Button>(path).onClick.Raise(); }
};

TEST_F(Loading, TheFirstLoadTakesSixSecondsAndLaterOnesOne) {
  std::vector<float> progress;
  const Subscription watching = LoadSceneController::onSceneProgressLoadChanged.Subscribe(
      [&](float value) { progress.push_back(value); });
  Launch();
  RunSeconds(2);
  // The bar nears its end exponentially; after two seconds it stands at 0.5 * (1 - 0.368) = 0.316.
  EXPECT_NEAR(Get<ui::Image>("Bar").FillAmount(), 0.5 * (1 - std::exp(-1)), 0.01);
  EXPECT_NEAR(SecondsUntil("Menu"), 4, kTolerance);
  EXPECT_THAT(progress, ElementsAre(0.9f));

  Click("Play");
  RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  EXPECT_NEAR(SecondsUntil("Race"), 1, kTolerance);
}

TEST_F(Loading, AMandatoryConditionHoldsTheLoadBeyondItsTimeOut) {
  Launch("{TimedCondition: {isMandatory: true, timeOutCondition: 1, metAt: 8}}");
  // The time-out of 1 s is ignored for a mandatory condition: it is met at 8 s, and 3 s of loading
  // follow.
  EXPECT_NEAR(SecondsUntil("Menu"), 8 + 3, kTolerance);
}

TEST_F(Loading, OptionalConditionsHoldItUpToTheLongestPendingTimeOut) {
  Launch(R"({TimedCondition: {timeOutCondition: 2}}, {TimedCondition: {timeOutCondition: 5}},
            {TimedCondition: {timeOutCondition: 9, metAt: 0}})");
  // The condition with 9 s is met from the start, so the longest time-out still pending is 5 s.
  EXPECT_NEAR(SecondsUntil("Menu"), 5 + 3, kTolerance);
}

TEST_F(Loading, AFailingConditionHoldsNothing) {
  Launch("{TimedCondition: {isMandatory: true, fails: true}}");
  // The same six seconds as without conditions. The single log entry shows that it isn't asked
  // again after it threw.
  EXPECT_NEAR(SecondsUntil("Menu"), 6, kTolerance);
  EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("broken condition"));
}

TEST_F(Loading, OnlineItWaitsForConsent) {
  Device::Current().reachability = Device::Reachability::LocalAreaNetwork;
  Launch();
  RunSeconds(10);
  GDPRController::Policy::Accepted.Raise("");
  // Only the 3 s after consent remain, so the ten seconds before were spent waiting.
  EXPECT_NEAR(SecondsUntil("Menu"), 3, kTolerance);
}

TEST_F(Loading, ANameThatLeadsNowhereLeadsToTheMenu) {
  Launch();
  SecondsUntil("Menu");
  for (const std::string name : {"Game9", "../scenes/Race", "Loading", ""}) {
    LoadSceneController::LoadLevel(name);
    // The menu is still active right after the call; without this frame SecondsUntil would return
    // 0 at once.
    RunFrames();
    EXPECT_NEAR(SecondsUntil("Menu"), 1, kTolerance) << name;
    // An empty name goes to the menu silently, the other three log one error each.
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), name.empty() ? 0 : 1) << name;
  }
}

TEST_F(Loading, ButtonsActOnceAndARestartMaySkipTheLoadingScene) {
  Launch();
  SecondsUntil("Menu");
  const Ref<SceneObject> old = &ObjectAt("Again");
  Click("Again");
  RunFrames();
  // The scene's name is the same before and after, so only the destroyed button proves that it was
  // reloaded.
  EXPECT_FALSE(old);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");

  int loads = 0;
  const Subscription watching = LoadSceneController::onLoadStarted.Subscribe([&] { ++loads; });
  for (const char* button : {"Blank", "Play", "Play"}) Click(button);
  // Blank has no usable target and logs the error below, and the second click on Play is ignored,
  // which leaves one load.
  EXPECT_EQ(loads, 1);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Нет таргет айди для следующей сцены"));
}

}  // namespace
