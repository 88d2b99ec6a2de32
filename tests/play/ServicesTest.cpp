/*
 * Runs the game through its own boot into a menu scene that each test writes for itself, and
 * checks what lasts beyond a scene or a launch: music, statistics and a timed bonus. A test first
 * writes its assets, then launches, as the process starts with what is there. Launches in one test
 * share the data folder, so counts and coins carry over.
 */
#include <gmock/gmock.h>

#include "support/GameProcess.h"
#include "support/LoopbackServer.h"

namespace {

/// The shipped boot and loading scenes, leading to a menu that holds only what is tested.
class Services : public testing::Test {
 protected:
  Services() { assets.LinkShippedAssets(); }

  // Can be called repeatedly, but the caller must end or drop the previous process first.
  std::unique_ptr<GameProcess> LaunchToMenu() {
    auto game =
        std::make_unique<GameProcess>(data, std::vector<std::string>{"--assets", assets.Path()});
    game->Do("until-scene Menu 10");
    return game;
  }

  TempFolder assets;
  TempFolder data;
};

TEST_F(Services, TheMenuArrivesWithItsMusicPlaying) {
  assets.Write("scenes/Menu.yaml", "[]");
  const auto game = LaunchToMenu();
  EXPECT_THAT(game->FieldsOf("CustomMusicSource")["Clip"], testing::StartsWith("Music/Menu/"));
  EXPECT_GT(game->FieldsOf("AudioSource", "MusicPlayer")["time"], 5.9);
  EXPECT_GT(game->FieldsOf("AudioSource", "MusicPlayer")["volume"], 0);
  EXPECT_THAT(game->LogLines("exception"), testing::IsEmpty());
}

TEST_F(Services, StatisticsSurviveQuittingInAnyScene) {
  assets.Write("data/statistics.yaml", R"(
player:
  ViewModel:
    serializedProperties: [{key: killCount, typeVariant: Integer}, {key: deathCount, typeVariant: Integer}])");
  assets.Write("scenes/Menu.yaml", R"(
- name: Canvas
  components: {Canvas: , PropertySetter: {targetStats: statistics/player}}
  children: [{name: Pad, components: {Button: }}])");

  // One click per launch: the second must show "2", so the first count was stored on quitting and
  // loaded again.
  for (const char* kills : {"1", "2"}) {
    const auto game = LaunchToMenu();
    game->Do("run 0.1");
    game->Do("click Canvas/Pad");
    EXPECT_EQ(game->FieldsOf("ViewModel")["serializedProperties"][0]["value"], kills);
    EXPECT_EQ(game->Quit(), 0);
  }
}

TEST_F(Services, TheBonusIsPaidOnceAPeriodAcrossLaunches) {
  LoopbackServer server;
  // Points the game's clock at the loopback server, so that each launch gets the time the test
  // chooses.
  assets.Write("templates/services/server_clock.yaml",
               "components: {DateTimeUTCRequestManager: {url: '" + server.Address() + "'}}");
  assets.Write("scenes/Menu.yaml",
               "[{name: Claim, components: {OnEnableOnDisableGetBonus: {bonusItem: bonus/gift}}}]");

  // Without a date in the answer the device's clock counts, which is years ahead.
  const std::pair<std::string, int> launches[] = {{"2020-01-01T10:00Z", 50},
                                                  {"2020-01-01T13:59Z", 50},
                                                  {"2020-01-01T14:01Z", 100},
                                                  {"", 150},
                                                  {"", 150}};
  // The first launch pays 50. At 13:59, not quite four hours later, nothing is added; at 14:01 it
  // becomes 100. The device's clock then pays once more, but not twice in a row. The kill shows
  // that a payment is stored at once.
  for (const auto& [date, coins] : launches) {
    server.Answer(date.empty() ? "" : R"({"currentDateTime": ")" + date + R"("})");
    const auto game = LaunchToMenu();
    EXPECT_EQ(game->FieldsOf("Currency")["coins"], coins) << date;
    game->Kill();
  }
}

}  // namespace
