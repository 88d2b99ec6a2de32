/*
 * Checks markup parsing and text setting without a scene or fixture. ParseMarkup is compared by
 * the text it leaves, Measure gives size, fit and missing glyphs, and Paint gives pixels to count.
 * Widths are mostly compared with other measured widths, so the tests do not hang on the exact
 * metrics of a font.
 */
#include <gtest/gtest.h>

#include "engine/ui/Markup.h"
#include "engine/ui/Typesetter.h"

namespace ui {
namespace {

Passage Line(std::string text) {
  return {.text = std::move(text), .box = {400, 30}, .wrap = false};
}

render::Picture Paint(const Passage& passage) {
  return Rasterize(passage, 1).picture;
}

TEST(Markup, OnlyTagsWithAPartnerAreTakenOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"a <b>bold <i>move</i></b>", "a bold move"},
      {"<color=green>[Tag]</color> 1 < 2 & 3 > 2", "[Tag] 1 < 2 & 3 > 2"},
      {"<color=red>unclosed</color", "<color=red>unclosed</color"},
      {"</b><b><<b>x</b>", "</b><b><x"},
      {"<span size='9999999'>x</span>", "<span size='9999999'>x</span>"},
  };
  // In the fourth case the closing tag pairs with the nearest open one, so the earlier <b> stays
  // as text. The span stays too, although it is closed.
  for (const auto& [source, shown] : cases) EXPECT_EQ(ParseMarkup(source).text, shown);
}

TEST(Typesetter, ColourMarkupColoursOnlyItsStretch) {
  const render::Picture picture = Paint(Line("<color=#FF0000>H</color>H"));
  int red = 0;
  int white = 0;
  for (const render::Pixel pixel : picture.pixels) {
    // Only pixels with full red count; blue then tells red, where it is 0, from white.
    if (pixel.r == 255) ++(pixel.b == 0 ? red : white);
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(white, 10);
}

TEST(Typesetter, TextWrapsShrinksAndReportsWhatStillDoesNotFit) {
  Passage passage{.text = "Downhill all the way to the sea", .box = {150, 30}};
  EXPECT_LE(Measure(passage).size.x, 151);
  EXPECT_FALSE(Measure(passage).fits);

  passage.minSize = 8;
  EXPECT_TRUE(Measure(passage).fits);
  // The size is reduced just as far as needed, not straight down to the minimum of 8.
  EXPECT_GT(Measure(passage).fontSize, 10);
}

TEST(Typesetter, CentredTextIsWrappedIntoLinesOfAboutOneLength) {
  const Vec2 half = Measure(Line("down down down")).size;
  // The box is too narrow for six words but holds five. Filling lines greedily would give five and
  // one; balanced lines give three and three, as wide as half.
  const Passage passage{.text = "down down down down down down", .box = {1.8f * half.x, 100}};
  EXPECT_NEAR(Measure(passage).size.x, half.x, 1);
  EXPECT_FLOAT_EQ(Measure(passage).size.y, 2 * half.y);
}

TEST(Typesetter, BadTextIsHarmlessAndMissingGlyphsAreReported) {
  // The explicit length keeps the zero byte and the "b" after it. 0xFF never occurs in UTF-8, and
  // 0xC3 lacks its second byte.
  EXPECT_FALSE(Paint(Line(std::string("a\xFF\xC3\0b", 5))).pixels.empty());
  EXPECT_TRUE(Paint(Line(" ")).pixels.empty());
  EXPECT_LE(Paint(Line(std::string(100'000, 'W'))).width, 4096);
  EXPECT_TRUE(Measure(Line("\U0010FFFD")).lacksGlyphs);
}

TEST(Typesetter, ArabicLettersAreJoined) {
  EXPECT_LT(Measure(Line("سسس")).size.x, 2.8f * Measure(Line("س")).size.x);
}

}  // namespace
}  // namespace ui
