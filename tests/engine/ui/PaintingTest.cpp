/*
 * Renders widgets into a picture and judges the pixels: sliced, filled, masked and faded images,
 * the tint of a button, and text in many scripts. Tests load YAML, take a Shot and then read the
 * red channel through RedAt or count bright pixels through InkIn. Backgrounds therefore have
 * little or no red, while the shapes to be counted have much. Sprites that cannot be loaded are
 * covered too, by the error they raise.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace ui {
namespace {

class PaintingTest : public WidgetTest {
 protected:
  /// `y` counts from the bottom.
  static int RedAt(const render::Picture& shot, int x, int y) {
    // Picture rows run from the top down, so the bottom row, y = 0, is at height - 1.
    return shot.At(x, shot.height - 1 - y).r;
  }

  static int InkIn(const render::Picture& shot, const Area& area) {
    const glm::ivec2 min(area.Min());
    const glm::ivec2 max(area.Max());
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
      // The maximum edges are excluded, so a full 50 by 50 area counts 2500. A red of exactly 128
      // does not count, which rules out white at half alpha over black.
      for (int x = min.x; x < max.x; ++x) count += RedAt(shot, x, y) > 128;
    }
    return count;
  }
};

TEST_F(PaintingTest, ImagesAreSlicedFilledMaskedAndFaded) {
  assets.Write("sprites/frame.svg", R"(<svg width="30" height="30">
    <rect width="30" height="30" fill="#FF0000"/>
    <rect x="10" y="10" width="10" height="10" fill="#400000"/></svg>)");
  LoadWidgets(R"(
- {name: Night, components: {Image: {color: "#000000"}}}
- {name: Sliced, components: {Rect: {anchor: BottomLeft, size: [300, 100]}, Image: {sprite: frame, border: 10, borderScale: 2}}}
- {name: Clock, components: {Rect: {size: [100, 100]}, Image: {fill: Radial, fillAmount: 0.25}}}
- {name: Bar, components: {Rect: {anchor: TopLeft, size: [100, 10]}, Image: {fill: Horizontal, fillAmount: 0.3}}}
- name: Window
  components: {Rect: {anchor: BottomRight, size: [80, 80]}, Mask: {}, CanvasGroup: {alpha: 0.5}}
  children: [{name: View, components: {Rect: {size: [400, 400]}, Image: {}}}]
)");
  const render::Picture shot = Shot();
  // A border of 10 at scale 2 covers rows 0 to 19, and the darker middle, red 0x40 = 64, starts at
  // row 20.
  EXPECT_EQ(RedAt(shot, 150, 19), 255);
  EXPECT_NEAR(RedAt(shot, 150, 20), 64, 2);
  // A quarter of 100 by 100 is 2500 pixels. Finding 2500 both in the upper right quadrant and in
  // the whole clock shows that the other three are empty.
  EXPECT_EQ(InkIn(shot, {640, 360, 50, 50}), 2500);
  EXPECT_EQ(InkIn(shot, AreaOf("//Clock")), 2500);
  EXPECT_EQ(InkIn(shot, AreaOf("//Bar")), 300);
  // Window starts at 1280 - 80 = 1200. Half of white gives 128 there, and one pixel to the left
  // the mask has cut the larger child off.
  EXPECT_NEAR(RedAt(shot, 1200, 40), 128, 1);
  EXPECT_EQ(RedAt(shot, 1199, 40), 0);
}

TEST_F(PaintingTest, AControlShowsHoverAndPress) {
  LoadWidgets(
      R"(- {name: Play, components: {Rect: {size: [90, 90]}, Image: {color: "#808080"}, Button: }})");
  const auto brightness = [this] {
    // Eight frames, about 0.13 seconds, let the tint reach its new state before the shot.
    for (int i = 0; i < 8; ++i) engine->loop.RunFrame(1.0 / 60, true);
    return RedAt(Shot(), 640, 360);
  };
  input::FeedMove({640, 360});
  EXPECT_GT(brightness(), 135);
  input::FeedDown({640, 360});
  EXPECT_LT(brightness(), 120);
  input::FeedUp();
  // After the lift the mouse still hovers over the button, so it has to leave before the plain
  // 0x80 = 128 returns.
  input::FeedMouseLeft();
  EXPECT_EQ(brightness(), 128);
}

TEST_F(PaintingTest, AMissingOrDamagedSpriteIsAnErrorThatNamesIt) {
  assets.Write("sprites/torn.png", "\x89PNG torn");
  assets.Write("sprites/blank.svg", "<svg");
  assets.Write("sprites/half.svg", R"(<svg width="8" height="8"><rect width="8" height="4"/><re)");
  // The four cases are no file at all, a PNG with garbage after its opening bytes, an SVG cut off
  // in its first tag, and one cut off after a complete shape.
  for (const char* name : {"absent", "torn", "blank", "half"}) {
    EXPECT_THAT([&] { Sprite::Load(name); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(name)));
  }
}

// Set LANGUAGE_PICTURE to a file name to see the result.
TEST_F(PaintingTest, EveryLanguageIsShownWithAllItsGlyphs) {
  const std::vector<std::string> samples{
      "Race to the finish!",      "Гонка до финиша! Ёж",    "Größte Höchstgeschwindigkeit",
      "¡Mañana será el récord!",  "Cœur de l’épreuve, ça",  "冲向终点！最佳时间",
      "ゴールを目指せ！最速記録", "결승선까지 달려라!",     "Più velocità, perché no",
      "Direção à competição",     "سباق إلى خط النهاية 3!", "Đường đua tốc độ tuyệt vời",
      "Yarışı İlk sığ bitiş",     "Příliš žluťoučký kůň"};
  std::string yaml = R"(
- {name: Sky, components: {Image: {color: "#2A6FB0"}}}
- name: Table
  components: {GridLayout: {cellSize: [630, 50], childAlignment: MiddleCenter}}
  children:)";
  // Each sample appears twice in a row, plain for even i and styled for odd i, so i / 2 picks the
  // text.
  for (std::size_t i = 0; i < 2 * samples.size(); ++i) {
    const char* look =
        i % 2 ? "font: {Font: {face: Roboto Heavy Italic}}, outline: 2, shadow: [0, -3]" : "";
    // Doubled braces come out as single ones. The text stands in single quotes in the YAML, so a
    // straight apostrophe in a sample would end it early.
    yaml += fmt::format(
        "\n    - {{name: T{}, components: {{Rect: , Text: {{text: '{}', size: 34, {}}}}}}}", i,
        samples[i / 2], look);
  }
  LoadWidgets(yaml);
  const render::Picture shot = Shot();
  if (const char* file = std::getenv("LANGUAGE_PICTURE")) shot.SavePng(file);
  for (const Text* text : Scenes::FindAll<Text>()) {
    EXPECT_FALSE(text->Overflows()) << text->GetText();
    // The sky's red is 0x2A = 42, below the threshold, so background pixels are not counted as
    // ink.
    EXPECT_GT(InkIn(shot, AreaOf(text->Object().Path())), 500) << text->GetText();
  }
}

TEST_F(PaintingTest, ArabicRunsFromRightToLeft) {
  LoadWidgets(R"(
- {name: Night, components: {Image: {color: "#000000"}}}
- {name: Words, components: {Text: {text: "سباق <color=#0000FF>سباق</color>", size: 60}}}
)");
  const render::Picture shot = Shot();
  // The second word is pure blue and has no red. It must lie left of the centre, so that half
  // counts nothing, while the first word, drawn on the right, does.
  EXPECT_EQ(InkIn(shot, {0, 300, 640, 120}), 0);
  EXPECT_GT(InkIn(shot, {640, 300, 640, 120}), 500);
}

}  // namespace
}  // namespace ui
