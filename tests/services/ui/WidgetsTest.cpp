/*
 * Covers the small interface helpers one by one: the routine slot, the countdown and its text
 * views, the random enabler, recolouring, alignment, rotation and nested scrolling. Each test
 * loads a short scene, acts on it by taps, swipes or switching objects on and off, and reads the
 * result from the components. Expected numbers depend on frames and seconds run, so the order of
 * the steps matters.
 */
#include <set>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "services/ui/CoroutineExtension.h"
#include "services/ui/OfferTimer.h"
#include "services/ui/SmallWidgets.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;
using ZeltDev::OfferTemplates::Timer;
using SmallWidgetsTest = WidgetTest;

// The wait is far longer than the test, so a routine that is no longer running must have been
// stopped.
Routine Idle() {
  co_await Wait::Seconds(100);
}

TEST_F(SmallWidgetsTest, TheRoutineSlotStopsWhatItHeld) {
  LoadWidgets("- {name: Owner, components: {Rotator: }}");
  ZeltDev::Extensions::CoroutineExtension slot(Get<Rotator>("//Owner"));
  const RoutineHandle first = slot.Owner().Start(Idle());
  const RoutineHandle second = slot.Owner().Start(Idle());
  slot.SetCoroutine(first);
  slot.SetCoroutine(second);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(slot.Coroutine().IsRunning());
  // An empty handle stops the held routine and puts nothing in its place.
  slot.SetCoroutine({});
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(SmallWidgetsTest, TheCountdownTicksOnRealTimeAndResumesWhereItStopped) {
  // The offer starts inactive so that the listeners are in place before the first tick, which
  // comes on activation.
  LoadWidgets("- {name: Offer, active: false, components: {OfferTimer: {startValue: 7}}}");
  auto& timer = Get<Timer>("//Offer");
  std::string heard;
  const auto tick = [&](TimeSpan left) { heard += std::to_string(left / std::chrono::seconds(1)); };
  timer.OnTick.Subscribe(tick).Keep();
  timer.OnFiveSecondsLeft.Subscribe([&] { heard += '!'; }).Keep();
  Clock::SetScale(0);

  timer.Object().SetActive(true);
  RunSeconds(2.5);
  timer.SetEnabled(false);
  RunSeconds(3);
  // Activation ticks at once with 6, one less than the 7 it starts from. Then 5 follows after one
  // second, with its mark, and 4 after two. The three disabled seconds add nothing.
  EXPECT_EQ(heard, "65!4");
  timer.SetEnabled(true);
  // Enabling ticks at once as well, so 3 is heard before any time runs. The countdown ends at 0,
  // although ten seconds are given.
  EXPECT_EQ(heard, "65!43");
  RunSeconds(10);
  EXPECT_EQ(heard, "65!43210");
}

TEST_F(SmallWidgetsTest, TimerViewsFormatTheTimeLeft) {
  LoadWidgets(R"(
- {name: Plain, components: {Text: , TimerView: {timer: //Offer, view: .}}}
- {name: Custom, components: {Text: , FormatedTimerView: {timer: //Offer, view: ., format: "h'h 'mm\\:ss\\s"}}}
- {name: Offer, components: {OfferTimer: {startValue: 3726}}}
)");
  // 3726 seconds less the first tick is 3725, or 1 h 2 min 5 s. The plain view leaves out the
  // hour. In the custom format, quotes and backslashes mark literal text.
  EXPECT_EQ(Get<ui::Text>("//Plain").GetText(), "02:05");
  EXPECT_EQ(Get<ui::Text>("//Custom").GetText(), "1h 02:05s");
}

TEST_F(SmallWidgetsTest, TheRandomEnablerShowsExactlyOneOrRemovesItself) {
  LoadWidgets(R"(
- {name: Empty, components: {RandomEnabler: {activeOnEnable: true}}}
- name: Tips
  components: {RandomEnabler: {gameObjects: ./*, activeOnEnable: true}}
  children: [{name: A}, {name: B}, {name: C}]
)");
  // With nothing to choose from, the enabler logs this error and removes its own component.
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Обнаружен пустой лист"));
  EXPECT_EQ(ObjectAt("//Empty").FindComponent<RandomEnabler>(), nullptr);

  std::set<std::string> showings;
  // With even, independent draws, 30 rounds miss one of the three tips about once in 60,000 runs.
  // The names are joined, so two tips shown together would give an entry such as "AB" and fail.
  for (int i = 0; i < 30; ++i) {
    std::string shown;
    for (const SceneObject* tip : ObjectAt("//Tips").Children()) {
      if (tip->IsActive()) shown += tip->name;
    }
    showings.insert(shown);
    ObjectAt("//Tips").SetActive(false);
    ObjectAt("//Tips").SetActive(true);
  }
  EXPECT_THAT(showings, ElementsAre("A", "B", "C"));
}

TEST_F(SmallWidgetsTest, ColourAlignmentAndRotationFollowTheSceneFile) {
  LoadWidgets(R"(
- {name: Badge, active: false}
- {name: Wheel, components: {Rotator: {rotate: [0, 0, 10]}}}
- name: Row
  components:
    Image:
    Recoloring:
    HorizontalLayout:
    ChangeAlignmentOnObjectState: {goToCheck: //Badge, anchorOnActive: UpperRight, anchorOnInactive: LowerLeft}
    Button:
      onClick: [{call: Recoloring.Recolor, with: "#F00"}, {call: Recoloring.Recolor, with: "#nonsense"}]
)");
  Clock::SetScale(0);
  Tap("//Row");
  // The second call passes an unreadable colour, which must leave the red of the first.
  EXPECT_EQ(Get<ui::Image>("//Row").GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Get<ui::LinearLayout>("//Row").childAlignment, ui::Alignment::LowerLeft);
  // 30 is three steps of 10, so a change in the frames that loading and tapping run would change
  // it.
  EXPECT_NEAR(ToEuler(ObjectAt("//Wheel").transform.Rotation()).z, 30, 0.01f);
}

TEST_F(SmallWidgetsTest, ANestedListLeavesDragsAcrossItToTheOuterOne) {
  LoadWidgets(R"(
- name: Outer
  components: {ScrollView: {content: Page}}
  children:
    - name: Page
      components: {Rect: {size: [1280, 2000]}}
      children:
        - name: Inner
          components:
            Rect: {size: [400, 200]}
            NestedScrollRect: {content: Strip, horizontal: true, vertical: false, parentScrollRect: //Outer}
          children: [{name: Strip, components: {Rect: {size: [2000, 200]}}}]
)");
  // An even diagonal goes to the inner list, which moves by its horizontal part alone. The second
  // swipe is mainly vertical, so the outer page takes its 80 and the strip does not move by the
  // 30.
  Swipe("//Inner", {40, 40});
  Swipe("//Inner", {30, 80});
  EXPECT_EQ(Get<ui::Rect>("//Strip").Position(), Vec2(40, 0));
  EXPECT_EQ(Get<ui::Rect>("//Page").Position(), Vec2(0, 80));
}

}  // namespace
