// What races of the shipped game earn, and that it is still there at the next launch.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "support/RaceTour.h"

using nlohmann::json;

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Configured so far apart that the balance tells how often each was paid.
constexpr int kRoadReward = 3;
// A balance of 201009 would mean two knockouts, one car and three road payments. This holds while
// the road brings in less than 1000 and the cars less than 100000.
constexpr int kCarReward = 1000;
constexpr int kHitReward = 100000;

// Tests change the assets before Launch, as the game reads them when it runs. The data folder
// outlives each process, so a second Launch shows what has been saved.
class RaceProgress : public testing::Test {
 protected:
  RaceProgress() {
    assets.LinkShippedAssets();
    const std::string file = "streaming/default_storage_config.json";
    json config = json::parse(assets.Read(file));
    // This replaces the whole group of rewards, so no shipped reward can disturb the sums.
    config["balance"]["config"]["rewards"] = {
        {"road", kRoadReward}, {"car", kCarReward}, {"hit", kHitReward}};
    assets.Write(file, config.dump());
  }
  // The log is read through the running game, so each test must have called Launch by its end.
  void TearDown() override { EXPECT_THAT(game->LogLines("exception"), testing::IsEmpty()); }

  void Launch() {
    // A game still running is ended by emplace before the new one starts, even in the middle of a
    // race.
    game.emplace(data, std::vector<std::string>{"--assets", assets.Path(), "--seed", "1"});
    game->Do("until-scene Menu 20");
    game->Do("run 1");
  }

  /// The autopilot does not look for the gold lanes, so they are spread over the whole road.
  void WidenGoldLanes() {
    const std::string file = "templates/track_parts/reward_zone.yaml";
    assets.Write(file, ReplaceAll(assets.Read(file), "$width", "20"));
  }

  /// The autopilot keeps well clear of cars, so passing one at all is made a close call.
  void WidenCloseCalls() {
    // The shipped car moves to a new name first, because the second write overwrites its file. The
    // replacement passes model and paint on to it and enlarges the trigger.
    assets.Write("templates/traffic/shipped_car.yaml", assets.Read("templates/traffic/car.yaml"));
    assets.Write("templates/traffic/car.yaml", R"(
parameters: {model: ~, paint: ~}
template: traffic/shipped_car
with: {model: $model, paint: $paint}
override: {CloseCall: {components: {BoxCollider: {size: [12, 2, 3]}}}})");
  }

  int Coins() { return game->FieldsOf("Currency")["coins"]; }

  // Values are saved as text, so callers compare with "True" or "1". An unknown key throws rather
  // than passing for an empty value.
  std::string Statistic(const std::string& key) {
    const json statistics = game->FieldsOf("ViewModel");
    for (const json& property : statistics["serializedProperties"]) {
      if (property["key"] == key) return property["value"];
    }
    throw std::invalid_argument(key);
  }

  /// The level plus the filled share of its ring, as the home screen shows them.
  double Experience() {
    // Level 1 with a quarter of the ring filled gives 1.25. Both widgets belong to the home
    // screen, so the race has to be left first.
    return std::stoi(game->Widget("Profile/Level/Number").at("text").get<std::string>()) +
           game->FieldsOf("Image", "Home/Profile/Progress")["fillAmount"].get<double>();
  }

  bool IsUnlocked(const std::string& achievement) {
    return game->FieldsOf("Achievement", achievement)["IsUnlocked"];
  }

  /// Adds to `popUps` the achievement whose pop-up has come up since the last call.
  void WatchPopUp() {
    const bool isUp = !game->Widget("AchievementPopUp/Card").is_null();
    const std::string icon = isUp ? game->FieldsOf("Image", "Card/Badge")["sprite"] : "";
    // The exchange must run even when no card is up: the empty name then resets lastIcon, and a
    // badge that comes up a second time is counted a second time. A card that stays across several
    // calls is counted once.
    if (icon != std::exchange(lastIcon, icon) && isUp) popUps.push_back(icon);
  }

  /// Restarts against the rivals until the autopilot has been paid for felling one.
  void RideUntilAKnockoutPays() {
    game->Do("autopilot on");
    const int before = Coins();
    // The balance before the first race remains the baseline through all restarts. The fifth race
    // without a knockout fails the test, and since ASSERT leaves only this function, callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    for (int races = 1; !RideUntil(*game, [&] { return Coins() - before >= kHitReward; });
         ++races) {
      ASSERT_LT(races, 5);
      game->Do("run 1");
      LeaveRace(*game, "Restart");
    }
  }

  TempFolder assets;
  TempFolder data;
  std::optional<GameProcess> game;
  std::vector<std::string> popUps;
  std::string lastIcon;
};

TEST_F(RaceProgress, ATimeTrialPaysForGoldLanesAndGivesExperienceByTheClock) {
  WidenGoldLanes();
  Launch();
  EnterRace(*game, "TimeTrial");
  double inLane = 0;
  double paidSeconds = 0;
  RideToTheEnd(*game, [&] {
    // Leaving the lane or falling sets the time in the lane back to zero, and the first second in
    // it earns nothing. After 3 seconds without a break about 2 are paid, which at one payment per
    // half second makes 4.
    const bool riding = game->FieldsOf("RewardTypeInfo", "road")["status"] == true &&
                        game->FieldsOf("CarUserControl")["_die"] == false;
    inLane = riding ? inLane + kWatchInterval : 0;
    if (inLane > 1) paidSeconds += kWatchInterval;
    WatchPopUp();
  });
  const int coins = Coins();
  // Neither 1000 nor 100000 is divisible by 3, so a stray payment for a car or a knockout would
  // show as a remainder.
  EXPECT_EQ(coins % kRoadReward, 0);
  // Each of the three lanes ends somewhere between two payments.
  EXPECT_NEAR(coins / kRoadReward, paidSeconds / 0.5, 4);
  EXPECT_THAT(popUps, testing::Contains("achievements/in_the_zone").Times(1));

  const bool gold = game->FieldsOf("Timer", "Director")["medal"] == "Gold";
  const std::string result = game->Widget("ResultTime").at("text");
  // "01:05" gives 1 * 60 + 5 = 65 seconds, counted from the end because other text may stand
  // before the time.
  const double seconds = std::stoi(result.substr(result.size() - 5)) * 60 +
                         std::stoi(result.substr(result.size() - 2));
  // The formula below adds nothing for 70 seconds and would subtract beyond them. A ride of 60
  // seconds gives 1 + 0.5 + 0.5, so the profile shows 2.
  ASSERT_LE(seconds, 70);
  LeaveRace(*game, "Home");

  Launch();
  EXPECT_EQ(Coins(), coins);
  EXPECT_NEAR(Experience(), 1 + (70 - seconds) / 20 + 0.5, 1e-4);
  EXPECT_EQ(Statistic("zoneHeld"), "True");
  EXPECT_EQ(Statistic("firstPlace"), "False");
  EXPECT_EQ(Statistic("goldMedals"), gold ? "1" : "0");
  EXPECT_TRUE(IsUnlocked("in_the_zone"));
  EXPECT_EQ(IsUnlocked("gold_rush"), gold);
}

TEST_F(RaceProgress, TrafficPaysForCloseCallsAndTheSecondWinGivesHalfTheExperience) {
  WidenCloseCalls();
  Launch();
  EnterRace(*game, "Traffic");
  RideToTheEnd(*game);
  const int first = Coins();
  LeaveRace(*game, "Restart");
  RideToTheEnd(*game);
  const int coins = Coins();
  // Each race reports its own earnings, not the balance: 3000 after the first and 5000 after the
  // second must appear as 3000 and 2000, with five near misses saved.
  EXPECT_THAT(game->TakeEvents("race_end"),
              ElementsAre(HasSubstr(fmt::format(" coins={} ", first)),
                          HasSubstr(fmt::format(" coins={} ", coins - first))));
  LeaveRace(*game, "Home");

  Launch();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Statistic("nearMisses"), std::to_string(coins / kCarReward));
  EXPECT_TRUE(IsUnlocked("close_call"));
  // Level 1 at the start, a whole level for the first win and half of one for the second.
  EXPECT_EQ(Experience(), 1 + 1 + 0.5);
}

TEST_F(RaceProgress, RivalsGiveExperienceByPlaceAndOnlyAtTheFinish) {
  Launch();
  EnterRace(*game, "Rivals");
  PauseRace(*game);
  // The race abandoned here must add nothing, so the 1.25 at the end comes from the fourth place
  // alone.
  LeaveRace(*game, "Restart");
  LoseToRivals(*game);
  EXPECT_EQ(game->FieldsOf("Text", "PlayerPlace")["text"], "4");
  LeaveRace(*game, "Home");
  EXPECT_EQ(Experience(), 1.25);
  EXPECT_EQ(Statistic("firstPlace"), "False");
}

TEST_F(RaceProgress, BeatingTheRivalsMakesAChampion) {
  // Rivals that anybody beats.
  const std::string file = "templates/race/bot.yaml";
  assets.Write(file, ReplaceAll(assets.Read(file), "$topSpeed", "30"));
  Launch();
  EnterRace(*game, "Rivals");
  RideToTheEnd(*game, [&] { WatchPopUp(); });
  // Pop-ups can still come up after the finish, so they are watched for another 12 seconds. The
  // matcher then demands the champion's badge exactly once.
  for (int second = 0; second < 12; ++second) {
    WatchPopUp();
    game->Do("run 1");
  }
  EXPECT_THAT(popUps, testing::Contains("achievements/champion").Times(1));

  Launch();
  EXPECT_EQ(Experience(), 2);
  EXPECT_EQ(Statistic("firstPlace"), "True");
  EXPECT_TRUE(IsUnlocked("champion"));
}

TEST_F(RaceProgress, AKnockoutPaysPopsUpOnceAndOutlastsQuittingInMidRace) {
  Launch();
  EnterRace(*game, "Rivals");
  ASSERT_NO_FATAL_FAILURE(RideUntilAKnockoutPays());
  game->Do("autopilot off");
  EXPECT_THAT(game->Widget("RewardPopUp/Amount").at("text"), testing::StartsWith("+1000"));
  // The card needs a moment to come up after the payment.
  game->Do("run 0.4");
  WatchPopUp();
  EXPECT_THAT(popUps, ElementsAre("achievements/first_strike"));
  EXPECT_THAT(game->TakeEvents("achievement_unlock"),
              ElementsAre(testing::StartsWith(
                  "achievement_unlock achievement=ach_first_strike total_game_index=")));
  game->Do("click //AchievementPopUp/Card");
  EXPECT_TRUE(game->Widget("AchievementPopUp/Card").is_null());
  const int coins = Coins();
  const std::string knockouts = Statistic("knockouts");
  // The division drops the small rewards collected on the way, leaving the number of knockouts
  // paid.
  EXPECT_EQ(knockouts, std::to_string(coins / kHitReward));

  // The race is neither finished nor left before the relaunch, so coins, statistic and achievement
  // must have been saved while riding.
  Launch();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Statistic("knockouts"), knockouts);
  EXPECT_TRUE(IsUnlocked("first_strike"));

  EnterRace(*game, "Rivals");
  // A second knockout pays again, but the achievement was unlocked in the earlier process and must
  // bring neither its badge nor its event.
  ASSERT_NO_FATAL_FAILURE(RideUntilAKnockoutPays());
  game->Do("run 0.4");
  EXPECT_NE(game->FieldsOf("Image", "Card/Badge")["sprite"], "achievements/first_strike");
  EXPECT_THAT(game->TakeEvents("achievement_unlock"),
              testing::Each(testing::Not(HasSubstr("first_strike"))));
}

}  // namespace
