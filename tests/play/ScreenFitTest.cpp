/*
 * Launches the game on displays of several shapes and checks its layout at each stop of a tour.
 * The tour drives the game and calls back with a path part naming what is on top; the callback
 * then takes the screen's widgets and measures their rectangles in pixels. Every widget must hold
 * its text, while only the fixed ones on top are checked for place and overlap.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/ui/Placement.h"
#include "support/MenuTour.h"
#include "support/RaceTour.h"

using nlohmann::json;

namespace {

struct Display {
  std::string name;
  std::string size;
  Area safeArea;
};

// Gives the test its name suffix, such as "Notch".
void PrintTo(const Display& display, std::ostream* out) {
  *out << display.name;
}

Area AreaOf(const json& widget) {
  const json& rect = widget["rect"];
  return {rect[0], rect[1], rect[2], rect[3]};
}

// Up to one pixel of shared width or height is let through, so that neighbours which touch after
// rounding don't count.
bool Overlap(const Area& a, const Area& b) {
  const Area shared = ui::Intersection(a, b);
  return shared.width > 1 && shared.height > 1;
}

// The slash keeps siblings apart: "A/Open" contains "A/Open/Label" but not "A/OpenAll". A parent
// and its child are meant to overlap.
bool IsNested(const std::string& a, const std::string& b) {
  return a == b || a.starts_with(b + "/") || b.starts_with(a + "/");
}

class ScreenFit : public testing::TestWithParam<Display> {
 protected:
  /// What is on top, without the carousels' strips, which run off the screen on purpose.
  static std::vector<json> FixedWidgets(const json& screen, const std::string& onTop) {
    std::vector<json> widgets;
    for (const json& widget : screen["widgets"]) {
      const std::string path = widget["path"];
      if (Contains(path, onTop) && !Contains(path, "/Pages")) widgets.push_back(widget);
    }
    return widgets;
  }

  static void ExpectToFit(const std::vector<json>& widgets) {
    for (size_t i = 0; i < widgets.size(); ++i) {
      const Area area = AreaOf(widgets[i]);
      // Cutting a widget to the safe area must leave its size as it was, within a pixel.
      const Area inside = ui::Intersection(area, GetParam().safeArea);
      EXPECT_LT(glm::distance(inside.Size(), area.Size()), 1) << widgets[i];
      for (size_t j = 0; j < i; ++j) {
        if (IsNested(widgets[i]["path"], widgets[j]["path"])) continue;
        EXPECT_FALSE(Overlap(area, AreaOf(widgets[j]))) << widgets[i] << "\n" << widgets[j];
      }
    }
  }

  /// Launches on this display and checks each thing that the tour shows.
  static void Inspect(decltype(&TourMenu) tour) {
    const Area& safe = GetParam().safeArea;
    const TempFolder data;
    GameProcess game(data, {"--seed", "1", "--size", GetParam().size, "--safe-area",
                            fmt::format("{},{},{},{}", safe.x, safe.y, safe.width, safe.height)});
    game.Do("until-scene Menu 20");
    tour(game, [&](const std::string& onTop) {
      const json screen = game.Do("screen");
      for (const json& widget : screen["widgets"]) EXPECT_EQ(widget["overflows"], false) << widget;
      const std::vector<json> widgets = FixedWidgets(screen, onTop);
      // Without this, a path part that matches nothing would let the checks below pass on an empty
      // list.
      EXPECT_FALSE(widgets.empty()) << onTop;
      ExpectToFit(widgets);
    });
    EXPECT_THAT(game.LogLines("exception"), testing::IsEmpty());
  }
};

TEST_P(ScreenFit, NothingInTheMenuOverlapsOverflowsOrLeavesTheSafeArea) {
  Inspect(TourMenu);
}

TEST_P(ScreenFit, NothingInARaceOverlapsOverflowsOrLeavesTheSafeArea) {
  Inspect(TourRace);
}

// The notch display keeps 132 pixels free at both sides, as 132 + 2172 + 132 = 2436, and 63 at one
// edge only, as 63 + 1062 = 1125.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenFit,
                         testing::Values(Display{"Phone", "1280x720", {0, 0, 1280, 720}},
                                         Display{"Tablet", "2048x1536", {0, 0, 2048, 1536}},
                                         Display{"Notch", "2436x1125", {132, 63, 2172, 1062}},
                                         Display{"Square", "900x900", {0, 0, 900, 900}}),
                         testing::PrintToStringParamName());

}  // namespace
