#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/Output.h"
#include "engine/input/Feed.h"
#include "services/audio/UserSettings.h"
#include "support/WidgetTest.h"

namespace {

/// The shipped widgets with the shipped sounds, heard through a loopback device.
class MenuSounds : public WidgetTest {
 protected:
  MenuSounds() { UserSettings::ReadPrefs(); }

  /// In decibels: the loudest fifth of a second of what a tap on the widget sounds.
  float HeardOnTap(const std::string& path) {
    input::FeedDown(AreaOf(path).Centre(), 0);
    input::FeedUp(0);
    std::vector<float> energies;
    for (int frame = 0; frame < framesPerSecond / 2; ++frame) {
      RunFrames();
      float energy = 0;
      for (const Vec2& sample : output.Render(1.0f / static_cast<float>(framesPerSecond))) {
        energy += glm::dot(sample, sample);
      }
      energies.push_back(energy);
    }
    const int window = framesPerSecond / 5;
    float loudest = 0;
    for (auto start = energies.begin(); start + window <= energies.end(); ++start) {
      loudest = std::max(loudest, std::accumulate(start, start + window, 0.0f));
    }
    return 10 * std::log10(loudest);
  }

  audio::Output& output = engine->loop.Add<audio::Output>(audio::Output::Target::Loopback);
};

// Each clip is mastered for the volume at which it is played, so that a small control is not
// drowned out by the click of a large one.
TEST_F(MenuSounds, SwatchesPageDotsAndTabsSoundAsLoudAsAButton) {
  LoadWidgets(R"(
- {name: Sounds, template: services/sound_player}
- {name: Button, template: ui/button, with: {rect: {position: [-450, 0], size: [200, 80]}}}
- name: Swatches
  components: {Rect: {position: [-150, 0], size: [66, 66]}, ToggleGroup: }
  children: [{template: ui/swatch}]
- {name: Dot, template: ui/page_dot, components: {Rect: {position: [0, 0]}}}
- name: Tabs
  components: {Rect: {position: [300, 0], size: [280, 72]}, ToggleGroup: }
  children: [{template: ui/tab, with: {text: Tab}}]
)");
  const float click = HeardOnTap("//Button");
  for (const char* path : {"//Swatch", "//Dot", "//Tab"})
    EXPECT_NEAR(HeardOnTap(path), click, 6) << path;
}

}  // namespace
