/*
 * Rides the same bot race in a new game process for each call and compares the bodies at its end,
 * so one seed must repeat exactly and another must differ.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "race/flow/GameMode.h"
#include "support/GameProcess.h"

namespace {

/// Every body after the opening of a bot race, in which riders fight and fall.
nlohmann::json BodiesAfterRiding(const std::string& seed) {
  const TempFolder data;
  Settings::Open(data.Path());
  Settings::SetInt(GAME_MODE_KEY, static_cast<int>(GameMode::SprintRace));
  // The settings are closed before the game starts, as it opens the same folder.
  Settings::Close();

  GameProcess game(data, {"--seed", seed, "--network", "off"});
  for (const char* command :
       {"until-scene Menu 30", "load Game", "until-scene Game 10", "autopilot on", "run 16"}) {
    game.Do(command);
  }
  return game.Do("find Rigidbody")["objects"];
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameRace) {
  const nlohmann::json first = BodiesAfterRiding("4");
  EXPECT_TRUE(first == BodiesAfterRiding("4"));
  EXPECT_FALSE(first == BodiesAfterRiding("5"));
}

}  // namespace
