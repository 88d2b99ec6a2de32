/*
 * Checks where widgets end up on screen, from anchors and margins through canvas scaling, layout
 * groups and wrapped text to pins that follow objects in the world. Tests load YAML and compare
 * the resulting areas, written as x, y, width and height, with y growing upwards from the bottom
 * of a 1280 by 720 screen. The expected numbers are worked out by hand from the YAML, so a change
 * to one needs a change to the other.
 */
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace ui {
namespace {

class LayoutTest : public WidgetTest {
 protected:
  static void ExpectAreas(const std::vector<std::pair<std::string, Area>>& expected) {
    for (const auto& [name, area] : expected) {
      const Area got = AreaOf("//" + name);
      // Position and size differences are joined in one vector, so a single length covers all four
      // numbers with a small tolerance for rounding.
      EXPECT_LT(glm::length(Vec4(got.Min() - area.Min(), got.Size() - area.Size())), 0.01f)
          << name << " is at " << got.x << ", " << got.y << ", " << got.width << ", " << got.height;
    }
  }
};

TEST_F(LayoutTest, RectanglesFollowAnchorsMarginsAndTheirObjectsPose) {
  LoadWidgets(R"(
- {name: Corner, components: {Rect: {anchor: TopRight, position: [-20, -10], size: [80, 40]}}}
- {name: Band, components: {Rect: {anchor: StretchBottom, size: [0, 90], margin: [10, 0, 30, 0]}}}
- {name: Half, components: {Rect: {anchorMin: [0.5, 0], anchorMax: [1, 1]}}, children: [{name: Bare}]}
- {name: Turned, rotation: [0, 0, 90], scale: [2, 2, 0], components: {Rect: {size: [100, 20], pivot: [0, 0]}}}
- {name: Square, components: {Rect: {}, AspectFitter: {aspectRatio: 1}}}
)");
  // Corner ends 20 and 10 short of the top right: 1280 - 20 - 80 = 1180 and 720 - 10 - 40 = 670.
  // Bare has no Rect and takes its parent's area. Turned is doubled to 200 by 40 and turned about
  // its lower left corner, so it stands upright to the left of 640.
  ExpectAreas({{"Corner", {1180, 670, 80, 40}},
               {"Band", {10, 0, 1240, 90}},
               {"Bare", {640, 0, 640, 720}},
               {"Turned", {600, 360, 40, 200}},
               {"Square", {280, 0, 720, 720}}});
}

TEST_F(LayoutTest, TheScalerKeepsTheMatchedSideWhenTheWindowChanges) {
  LoadScene(R"(
- name: Canvas
  components: {Canvas: {}, CanvasScaler: {match: 0}}
  children: [{name: Box, components: {Rect: {anchor: TopLeft, size: [100, 50]}}}]
)");
  // With match 0 the width alone sets the scale: 2560 / 1280 = 2, whatever the height, so the box
  // becomes 200 by 100.
  ResizeScreen(2560, 1000);
  ExpectAreas({{"Box", {0, 900, 200, 100}}});
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
  LoadWidgets(R"(
- name: Column
  components:
    Rect: {anchor: TopLeft, size: [200, 0]}
    VerticalLayout: {spacing: 10, padding: 5, expandWidth: true, fitContent: true}
  children:
    - {name: First, components: {Rect: {size: [0, 30]}}}
    - {name: Hidden, active: false, components: {Rect: {size: [0, 500]}}}
    - name: Row
      components: {Rect: {size: [0, 40]}, HorizontalLayout: {spacing: 4, childAlignment: LowerRight}}
      children:
        - {name: Left, components: {Rect: {size: [20, 20]}}}
        - {name: Right, components: {Rect: {size: [50, 20]}}}
- name: Grid
  components: {Rect: {anchor: BottomLeft, size: [250, 300]}, GridLayout: {spacing: [10, 10]}}
  children: [{name: A, components: {Rect: }}, {name: B, components: {Rect: }}, {name: C, components: {Rect: }}]
)");
  // Column is 5 + 30 + 10 + 40 + 5 = 90 high, as Hidden takes no room. Row ends at 195, so Right
  // starts at 145 and Left at 145 - 4 - 20 = 121. In Grid two cells and a gap take 210 of 250, and
  // the remaining 40 is split into 20 on either side; C wraps to the second row.
  ExpectAreas({{"Left", {121, 635, 20, 20}},
               {"Column", {0, 630, 200, 90}},
               {"First", {5, 685, 190, 30}},
               {"B", {130, 200, 100, 100}},
               {"C", {20, 90, 100, 100}}});
}

TEST_F(LayoutTest, ARowGrowsWithItsWrappedText) {
  LoadWidgets(R"(
- name: List
  components: {Rect: {size: [200, 0]}, VerticalLayout: {expandWidth: true, fitContent: true}}
  children: [{name: Row, components: {Rect: {}, Text: {text: Short, size: 20, fitHeight: true}}}]
)");
  const float oneLine = AreaOf("//List").height;
  Get<Text>("//Row").SetText("A much longer text that takes several lines in so narrow a list");
  // More than 2.5 times the height means at least three lines. No frame is run in between, so the
  // new height must show at once.
  EXPECT_GT(AreaOf("//List").height, 2.5f * oneLine);
  EXPECT_FALSE(Get<Text>("//Row").Overflows());
}

TEST_F(LayoutTest, APinFollowsItsTargetWhileThatIsInFrontOfTheCamera) {
  LoadWidgets(R"(
- {name: Camera, components: {Camera: {fieldOfView: 90}}}
- {name: Rider, position: [2, -2, 4]}
- {name: Place, components: {Rect: {size: [40, 40]}, WorldPin: {target: //Rider}, Image: {}}}
)");
  // With a field of view of 90 degrees, half the height, 360, matches a slope of 1, so 2 / 4 puts
  // the pin 180 right of the centre.
  EXPECT_EQ(HitTest({820, 360}), &ObjectAt("//Place"));
  // Behind the camera both signs flip, and plain division would give -2 / -4, the same spot as
  // before. The pin must vanish instead, and not fall back to the centre either.
  ObjectAt("//Rider").transform.SetPosition({-2, -2, -4});
  EXPECT_EQ(HitTest({820, 360}), nullptr);
  EXPECT_EQ(HitTest({640, 360}), nullptr);
}

}  // namespace
}  // namespace ui
