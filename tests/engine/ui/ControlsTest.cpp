/*
 * Drives buttons, pointer events, toggles, a slider, a scrolling list and a text field with
 * simulated input and checks what they report. A test loads a scene from YAML, subscribes to
 * events, feeds taps, swipes or raw input, and compares the outcome. Raw input is followed by
 * RunFrames before anything is checked. Where the order of events matters, handlers append to the
 * shared list heard.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/WidgetTest.h"

namespace ui {
namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 protected:
  void Hear(Event<>& event, const std::string& name) {
    // The name is captured by value, since callers pass temporaries that are gone before the event
    // fires.
    event.Subscribe([this, name] { heard.push_back(name); }).Keep();
  }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonIsClickedOnlyWhenNothingStandsInTheWay) {
  LoadScene(R"(
- {name: Cover, active: false, components: {Canvas: {order: 1}, Image: {color: "#00000000"}}}
- name: Canvas
  components: {Canvas: {}, CanvasGroup: {}}
  children:
    - name: Play
      components: {Rect: {size: [200, 80]}, Button: {}}
      children: [{name: Icon, components: {Image: {}}}]
    - {name: Caption, components: {Text: {text: Texts let fingers through}}}
)");
  Hear(Get<Button>("//Play").onClick, "click");
  Tap("//Play");
  EXPECT_THAT(heard, ElementsAre("click"));

  // The button is 80 high, so the finger lifts 100 above the centre, 60 past the edge, and no
  // click follows.
  Swipe("//Play", {0, 100});
  input::FeedDown({640, 360}, input::kMouse, input::Button::Right);
  input::FeedUp(input::kMouse, input::Button::Right);
  RunFrames(2);
  // Cover's image is fully transparent, but its canvas has the higher order and still takes the
  // tap.
  ObjectAt("Cover").SetActive(true);
  Tap("//Play");
  // Cover goes away again so that the group alone can stop the last tap.
  ObjectAt("Cover").SetActive(false);
  Get<CanvasGroup>("Canvas").interactable = false;
  Tap("//Play");
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ControlsTest, EachFingerHoldsItsOwnWidgetUntilItLifts) {
  LoadWidgets(R"(
- {name: Left, components: {Rect: {anchor: Left, size: [100, 100]}, PointerEvents: {}}}
- {name: Right, components: {Rect: {anchor: Right, size: [100, 100]}, PointerEvents: {}}}
)");
  int finger = 0;
  for (const std::string name : {"Left", "Right"}) {
    Hear(Get<PointerEvents>("//" + name).onDown, name + " down");
    Hear(Get<PointerEvents>("//" + name).onUp, name + " up");
    input::FeedDown(AreaOf("//" + name).Centre(), finger++);
  }
  RunFrames();
  ObjectAt("//Right").SetActive(false);
  // Finger 0 slides off Left without lifting, so no "Left up" may be heard.
  input::FeedMove({640, 360}, 0);
  input::FeedUp(1);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("Left down", "Right down", "Right up"));

  ObjectAt("//Left").Destroy();
  RunFrames();
  // The widget that finger 0 held is gone, so this lift must add nothing to the three entries.
  input::FeedUp(0);
  RunFrames();
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ControlsTest, InAGroupTheOldToggleGoesOffFirstAndTheLastStaysOn) {
  LoadWidgets(R"(
- name: Group
  components: {ToggleGroup: {}}
  children:
    - {name: A, components: {Rect: {anchor: Left, size: [50, 50]}, Toggle: {group: .., isOn: true}}}
    - name: B
      components: {Rect: {size: [50, 50]}, Toggle: {group: .., whenOn: Tick}}
      children: [{name: Tick}]
)");
  for (const std::string name : {"A", "B"}) {
    const auto note = [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); };
    Get<Toggle>("//" + name).onValueChanged.Subscribe(note).Keep();
  }
  EXPECT_FALSE(ObjectAt("//Tick").IsActive());
  Tap("//B");
  // The second tap cannot switch B off, as the group keeps one toggle on; B reports "on" again
  // instead.
  Tap("//B");
  EXPECT_THAT(heard, ElementsAre("A off", "B on", "B on"));
  EXPECT_TRUE(ObjectAt("//Tick").IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsRealChangesOnly) {
  LoadWidgets(R"(
- name: Volume
  components: {Rect: {size: [200, 40]}, Slider: {maxValue: 10, handle: Knob}}
  children: [{name: Knob, components: {Rect: {size: [20, 20]}}}]
)");
  std::vector<float> values;
  Get<Slider>("//Volume").onValueChanged.Subscribe([&](float v) { values.push_back(v); }).Keep();
  // The press at the centre gives 5, half of 10; the finger then ends far beyond the right edge,
  // where the value stops at 10.
  Swipe("//Volume", {400, 0});
  EXPECT_THAT(values, ElementsAre(5, 10));
  // The slider spans 540 to 740, so the knob's centre sits on its right edge.
  EXPECT_EQ(AreaOf("//Knob").Centre().x, 740);
}

TEST_F(ControlsTest, AListScrollsWithinItsEndsAndADragIsNoClick) {
  LoadWidgets(R"(
- name: List
  components: {Rect: {size: [200, 200]}, ScrollView: {content: Content}, Mask: {}}
  children:
    - name: Content
      components: {Rect: {anchor: StretchTop, size: [0, 500]}, Button: {}}
)");
  Hear(Get<Button>("//Content").onClick, "click");
  // The distance by which the content's top has moved above the list's top; 0 means unscrolled.
  const auto scrolled = [] { return AreaOf("//Content").Max().y - AreaOf("//List").Max().y; };
  Tap("//Content");  // Its centre is masked.
  Swipe("//List", {30, 60});
  EXPECT_FLOAT_EQ(scrolled(), 60);
  EXPECT_THAT(heard, testing::IsEmpty());

  input::FeedMove({640, 360});
  // The wheel asks for more than is left: 500 of content in a list of 200 can scroll by 300 at
  // most.
  input::FeedWheel({0, -100});
  RunFrames();
  EXPECT_FLOAT_EQ(scrolled(), 300);

  // Content shorter than the list has nowhere to scroll, so it returns to the top. It still covers
  // the list's centre, so the next tap reaches it.
  Get<Rect>("//Content").SetSizeDelta({0, 150});
  EXPECT_FLOAT_EQ(scrolled(), 0);
  Tap("//List");
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ControlsTest, ATextFieldCountsAndErasesWholeCharactersWhileItHasTheKeyboard) {
  LoadWidgets(R"(
- {name: Code, components: {Rect: {size: [200, 40]}, TextField: {characterLimit: 4}}}
- {name: Elsewhere, components: {Rect: {anchor: Top, size: [10, 10]}}}
)");
  // The limit counts characters, not bytes: six letters are cut to "коде", although each takes two
  // bytes in UTF-8. Backspace then leaves three, so "x" would fit if the field still had the
  // keyboard.
  input::FeedText("кодекс");
  RunFrames();
  input::FeedKey("Backspace", true);
  RunFrames();
  Tap("//Elsewhere");
  input::FeedText("x");
  RunFrames();
  EXPECT_EQ(Get<TextField>("//Code").GetText(), "код");
}

}  // namespace
}  // namespace ui
