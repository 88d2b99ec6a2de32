/*
 * Loads small menu scenes and checks how a press, a stored character number and a stored volume
 * show on the widgets.
 */
#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "support/WidgetTest.h"

namespace {

using MenuWidgetsTest = WidgetTest;

TEST_F(MenuWidgetsTest, AButtonIsEnlargedWhileItIsPressed) {
  LoadWidgets(R"(
- name: Play
  components:
    Rect: {size: [200, 80]}
    iPhoneXFixer: {m_Transform: .}
    ButtonScaler: {upscale: 1.5}
    PointerEvents:
      onDown: [{call: ButtonScaler.ChangeScaleButton, with: true}]
      onUp: [{call: ButtonScaler.ChangeScaleButton, with: false}])");
  const Vec2 centre = AreaOf("//Play").Centre();
  input::FeedDown(centre);
  // The press takes effect when frames run. The scale grows to 1.5 in x and y and stays 1 in z.
  RunFrames();
  EXPECT_EQ(ObjectAt("//Play").transform.LocalScale(), Vec3(1.5, 1.5, 1));
  input::FeedUp();
  RunFrames();
  EXPECT_EQ(ObjectAt("//Play").transform.LocalScale(), Vec3(1));
}

TEST_F(MenuWidgetsTest, ThePortraitIsOfTheStoredCharacterOrElseTheFirst) {
  // There is no character 4, so the first portrait is shown and one error is logged; the valid 3
  // logs none.
  for (const auto& [stored, face] : {std::pair{3, "portraits/zoe"}, {4, "portraits/kai"}}) {
    PlayerPrefsHelper::SetInt("PlayerAvatar", stored);
    LoadWidgets("- template: menu/profile");
    EXPECT_EQ(Get<ui::Image>("//Face").GetSprite().Name(), face);
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(1));
}

TEST_F(MenuWidgetsTest, AVolumeMutedInAnEarlierLaunchDimsItsButton) {
  // Has to be set before loading, as the button takes its first look from the stored volume.
  Settings::SetFloat("MusicVolume", 0);
  LoadWidgets("- {name: Music, template: menu/volume}");
  EXPECT_EQ(Get<ui::Image>("//Mute").GetColor().a, 0.5f);
}

}  // namespace
