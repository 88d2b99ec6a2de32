/*
 * Launches whole game processes and judges them from outside, by exit code, log and files. A
 * launch may succeed, wait for consent, or refuse to run because of bad input, a missing display
 * or a data folder already in use. Where a launch must fail, the tests also require a single error
 * that tells the player the cause. Each process gets its own environment, so a broken Java or
 * display setting stays within its case.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each file of the folder with its content and the time it was last written, and under "." the
/// time the folder itself was, which a file made and removed again would change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Contents(
    const TempFolder& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> contents{
      {".", {"", fs::last_write_time(folder.Path())}}};
  // The iterator does not descend into subfolders, so the snapshot covers the top level.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    contents[name] = {folder.Read(name), entry.last_write_time()};
  }
  return contents;
}

TEST(Launch, WithRealPluginsWaitsForConsentAndReportsTheSession) {
  const TempFolder data;
  const TempFolder assets;
  assets.LinkShippedAssets();
  assets.Write("scenes/Menu.yaml", "[]");
  // The plug-ins lie beside the test program, and /proc/self/exe finds it whatever the working
  // directory is.
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  GameProcess game(data,
                   {"--assets", assets.Path(), "--plugins", programFolder / "test-plugins.jar"});

  // The test plug-in accepts the policy after 20 s.
  game.Do("run 19");
  EXPECT_EQ(game.Do("screen")["scene"], "Loading");
  game.Do("until-scene Menu 10");
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_THAT(game.LogLines("exception"), testing::IsEmpty());
  // The matcher fixes both order and number, and EndSession appears because the log is read after
  // Quit.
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
  // In the broken scene the component stands on the second line, which the error has to name.
  // JAVA_HOME points to an empty folder for all cases, but it matters just for the one that asks
  // for plug-ins.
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
  // SDL may fall back to its offscreen driver here, which would run without a window. The player's
  // program has to fail all the same.
  GameProcess game(data, {},
                   {"DISPLAY=", "WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER=x11,wayland,offscreen",
                    "XDG_RUNTIME_DIR=" + data.Path()},
                   "switchback");
  EXPECT_EQ(game.Quit(), EXIT_FAILURE);
  EXPECT_THAT(game.LogLines("error"), ElementsAre(HasSubstr("Cannot open the display")));
}

TEST(Launch, ASecondCopyOnADataFolderInUseSaysSoAndLeavesItAlone) {
  const TempFolder data;
  GameProcess first(data);
  first.Do("until-scene Menu 60");
  // The first game gets no command until the snapshots are compared, so a difference would come
  // from the second copy.
  const auto before = Contents(data);

  // Where SDL cannot draw a message box it runs this, as it would a desktop's dialog program.
  const TempFolder tools;
  tools.Write("zenity", "#!/bin/sh\necho 'zenity: cannot open display' >&2\nexit 1\n");
  fs::permissions(tools / "zenity", fs::perms::owner_all);
  const std::string path = "PATH=" + tools.Path() + ":" + std::getenv("PATH");
  for (const char* program : {"switchback-drive", "switchback"}) {
    GameProcess second(data, {}, {"DISPLAY=", "WAYLAND_DISPLAY=", path}, program);
    EXPECT_EQ(second.Quit(), EXIT_FAILURE) << program;
    const std::string log = second.LogText();
    EXPECT_THAT(log, testing::StartsWith("error ")) << program;
    EXPECT_THAT(log, HasSubstr("already running with the data folder " + data.Path() + "."));
    // A single line break means a single line: the complaint of the dialog program must not get
    // into the log.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  }
  EXPECT_EQ(Contents(data), before);
  first.Do("run 1");

  const TempFolder elsewhere;
  GameProcess beside(elsewhere);
  beside.Do("until-scene Menu 60");

  // Killed, the first game has no chance to tidy up, and still its folder must be free for the
  // next launch.
  first.Kill();
  GameProcess next(data);
  next.Do("until-scene Menu 60");
}

}  // namespace
