#include <gmock/gmock.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Launch, WithRealPluginsWaitsForConsentAndReportsTheSession) {
  const TempFolder data;
  const TempFolder assets;
  assets.LinkShippedAssets();
  assets.Write("scenes/Menu.yaml", "[]");
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  GameProcess game(data,
                   {"--assets", assets.Path(), "--plugins", programFolder / "test-plugins.jar"});

  // The test plug-in accepts the policy after 20 s.
  game.Do("run 19");
  EXPECT_EQ(game.Do("screen")["scene"], "Loading");
  game.Do("until-scene Menu 10");
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_THAT(game.LogLines("exception"), testing::IsEmpty());
  EXPECT_THAT(
      game.LogLines("analytics"),
      ElementsAre(HasSubstr("InitBalance"), HasSubstr("StartSession"), HasSubstr("hux.inited"),
                  HasSubstr("hux.inited"), HasSubstr("hux.inited"), HasSubstr("EndSession")));
}

TEST(Launch, BadInputGivesOneErrorAndAFailure) {
  const TempFolder data;
  const TempFolder broken;
  broken.LinkShippedAssets();
  broken.Write("scenes/SceneCustomCode.yaml", "- name: A\n  components: {RateUs: {stars: 5}}");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--assets", data / "nowhere"}, "no assets folder"},
      {{"--assets", broken.Path()}, "SceneCustomCode.yaml:2"},
      {{"--plugins", "any.jar"}, "Cannot start Java"},
  };
  for (const auto& [options, error] : cases) {
    GameProcess game(data, options, {"JAVA_HOME=" + data.Path()});
    EXPECT_NE(game.Quit(), 0) << error;
    EXPECT_THAT(game.LogLines("error"), ElementsAre(HasSubstr(error)));
  }
}

TEST(Launch, WithoutADisplayThePlayersProgramSaysSoAndFails) {
  const TempFolder data;
  GameProcess game(data, {},
                   {"DISPLAY=", "WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER=x11,wayland,offscreen",
                    "XDG_RUNTIME_DIR=" + data.Path()},
                   "switchback");
  EXPECT_EQ(game.Quit(), EXIT_FAILURE);
  EXPECT_THAT(game.LogLines("error"), ElementsAre(HasSubstr("Cannot open the display")));
}

}  // namespace
