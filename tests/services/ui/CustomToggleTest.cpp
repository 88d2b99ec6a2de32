/*
 * Drives toggles, toggle groups and switchers by taps and keys, and checks both what they announce
 * and what they show. Group tests collect every change in one string, so the order of events is
 * checked along with the events themselves. The graphics tests run for set times and compare
 * alpha, position and colour with the point the animation should have reached.
 */
#include "engine/core/Clock.h"
#include "services/ui/Switcher.h"
#include "support/WidgetTest.h"

namespace ZeltDev::UIUtilities::UIComponents::CustomToggle {
namespace {

class CustomToggleTest : public WidgetTest {
 protected:
  // The settings are YAML flow text pasted in as the group's own map, so "{}" leaves its defaults.
  void LoadGroup(const std::string& settings) {
    LoadWidgets(R"(
- name: Group
  components: {HorizontalLayout: , CustomToggleGroup: )" +
                settings + R"(}
  children:
    - {name: A, components: {Rect: {size: [50, 50]}, CustomToggle: {customToggleGroup: ..}}}
    - {name: B, components: {Rect: {size: [50, 50]}, CustomToggle: {customToggleGroup: ..}}}
    - {name: C, components: {Rect: {size: [50, 50]}, CustomToggle: {customToggleGroup: ..}}}
)");
    // Listening starts after loading, so A being on from the start leaves nothing in the text. The
    // lambda copies the name because it outlives the loop's variable.
    for (const std::string name : {"A", "B", "C"}) {
      const auto note = [this, name](bool on) { heard += (on ? "+" : "-") + name; };
      Get<CustomToggle>("//" + name).onValueChanged.Subscribe(note).Keep();
    }
  }

  // Taking the text also empties it, so each call reports what was heard since the last one.
  std::string HeardOnTap(const std::string& name) {
    Tap("//" + name);
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(CustomToggleTest, AGroupKeepsExactlyOneOn) {
  LoadGroup("{}");
  EXPECT_EQ(HeardOnTap("C"), "+C-A");
  // Tapping the one that is on switches it off, and the group turns on the first other toggle: A
  // after C, but B after A.
  EXPECT_EQ(HeardOnTap("C"), "-C+A");
  EXPECT_EQ(HeardOnTap("A"), "-A+B");

  // B is on at this point. When it goes, A takes over without an announcement.
  ObjectAt("//B").Destroy();
  RunFrames();
  EXPECT_TRUE(Get<CustomToggle>("//A").IsOn());
  EXPECT_EQ(heard, "");
}

TEST_F(CustomToggleTest, AllMayBeOffWhenTheGroupAllowsItAndReturnSubmits) {
  LoadGroup("{allowSwitchOff: true}");
  EXPECT_EQ(HeardOnTap("B"), "+B");
  // The tap left B selected, so Return submits to B and gives "-B". The tap on A adds nothing, as
  // A is no longer interactable.
  input::FeedKey("Return", true);
  RunFrames();
  Get<CustomToggle>("//A").SetInteractable(false);
  EXPECT_EQ(HeardOnTap("A"), "-B");
}

TEST_F(CustomToggleTest, GraphicsFadeOnRealTimeThroughTheirGroups) {
  LoadWidgets(R"(
- name: Toggle
  components: {CustomToggle: {graphics: [Tick, Swap]}}
  children:
    - {name: Tick, components: {Image: }}
    - {name: Cross, components: {Image: }}
    - {name: Crosses, components: {GraphicGroup: {graphics: [../Cross]}}}
    - {name: Swap, components: {GraphicGroupsAlphaSwitcher: {graphicShow: ../Tick, graphicHide: ../Crosses}}}
)");
  const auto alpha = [](const char* path) { return Get<ui::Image>(path).FadeColor().a; };
  EXPECT_EQ(Vec2(alpha("//Tick"), alpha("//Cross")), Vec2(0, 1));
  // With game time stopped, only a fade on real time can be halfway after 0.05 seconds.
  Clock::SetScale(0);
  Tap("//Toggle");
  RunSeconds(0.05);
  EXPECT_NEAR(alpha("//Tick"), 0.5f, 0.01f);
  RunSeconds(0.1);
  EXPECT_EQ(Vec2(alpha("//Tick"), alpha("//Cross")), Vec2(1, 0));

  // The alpha is forced to 0 behind the toggle's back; OnAnimationApplied must bring back the look
  // of its current state.
  Get<ui::Image>("//Tick").CrossFadeAlpha(0, 0, true);
  Get<CustomToggle>("//Toggle").OnAnimationApplied();
  RunSeconds(0.2);
  EXPECT_EQ(alpha("//Tick"), 1);
}

TEST_F(CustomToggleTest, ASwitcherSlidesItsHandleAndColoursAndThenRests) {
  LoadWidgets(R"(
- name: Switch
  components:
    Rect: {anchor: BottomLeft, size: [100, 40]}
    Image:
    Switcher: {handleRect: Knob, speedAnimation: 2, reverseValue: true, minValue: 0.1, maxValue: 0.7}
    SwitcherModule:
    SwitcherColorChange: {imageObjects: [.], colorImageOff: ["#000000"], colorImageOn: ["#FF0000"]}
  children: [{name: Knob, components: {Rect: }}]
)");
  auto& switcher = Get<Switcher>("//Switch");
  RunSeconds(1);
  EXPECT_EQ(AreaOf("//Knob").x, 100);
  int steps = 0;
  switcher.OnToggleLerpValueChange.Subscribe([&](bool, float) { ++steps; }).Keep();

  Tap("//Switch");
  RunSeconds(0.25);
  // At speed 2 the 100 units take half a second, so a quarter is halfway. One frame of the 30
  // moves the knob about 3.3, hence the tolerance of 4.
  EXPECT_NEAR(AreaOf("//Knob").x, 50, 4);
  EXPECT_NEAR(Get<ui::Image>("//Switch").GetColor().r, 0.5f, 0.04f);
  RunSeconds(2);
  // More than two seconds have passed but only about 30 steps were announced, so the switcher
  // stops announcing once it has arrived.
  EXPECT_NEAR(steps, 30, 1);
  EXPECT_EQ(switcher.CurrentValue(), 0.7f);

  // The off value can be read at once, yet a frame later the value is back near the on end.
  switcher.SetValueWithoutNotify(false);
  EXPECT_EQ(switcher.CurrentValue(), 0.1f);
  RunFrames();
  EXPECT_GT(switcher.CurrentValue(), 0.6f);
}

}  // namespace
}  // namespace ZeltDev::UIUtilities::UIComponents::CustomToggle
