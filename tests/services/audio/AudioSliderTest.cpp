/*
 * Drives the music volume through its slider, percent label and mute button, and compares the
 * widgets with UserSettings. Open builds a fresh scene each time, while UserSettings outlives it,
 * which is how the second test shows that muting isn't remembered by the widgets themselves.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/audio/UserSettings.h"
#include "support/SceneTest.h"

namespace {

class AudioSlider : public SceneTest {
 protected:
  void Open() {
    LoadScene(R"(
- name: Slider
  components:
    Slider: {value: 1}
    AudioSliderController: {type: Music, audioButton: /Mute, valueText: /Percent}
- {name: Mute, components: {Image: , Button: }}
- {name: Percent, components: {Text: }})");
    RunFrames();
  }

  static std::string Percent() { return Get<ui::Text>("Percent").GetText(); }
};

TEST_F(AudioSlider, SetsTheVolumeAndShowsItRoundedHalfToEven) {
  Open();
  EXPECT_EQ(Percent(), "100%");
  // 12.5 and 37.5 are exact ties in binary, so they show the rounding rule: down to the even 12,
  // up to the even 38.
  Get<ui::Slider>("Slider").SetValue(0.125f);
  EXPECT_EQ(Percent(), "12%");
  Get<ui::Slider>("Slider").SetValue(0.375f);
  EXPECT_EQ(Percent(), "38%");

  // Reading the prefs again proves that the slider stored its value, and that it left the sound
  // volume alone.
  UserSettings::ReadPrefs();
  EXPECT_EQ(UserSettings::MusicVolume(), 0.375f);
  EXPECT_EQ(UserSettings::SoundVolume(), 0.5f);
}

TEST_F(AudioSlider, MutingRemembersTheVolumeAcrossScenes) {
  Open();
  Get<ui::Slider>("Slider").SetValue(0.6f);
  Get<ui::Button>("Mute").onClick.Raise();
  EXPECT_EQ(UserSettings::MusicVolume(), 0);

  // The controller that muted is gone after this, so the 0.6 that comes back below must have been
  // stored outside the scene.
  Open();
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(Get<ui::Image>("Mute").GetColor().a, 0.5f);
  Get<ui::Button>("Mute").onClick.Raise();
  EXPECT_EQ(UserSettings::MusicVolume(), 0.6f);
  EXPECT_EQ(Get<ui::Image>("Mute").GetColor().a, 1);
}

}  // namespace
