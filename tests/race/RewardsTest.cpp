/*
 * Checks when a race pays coins and how a payment shows, by putting the rider into a situation and
 * reading the coin balance, the statistics and the pop-up's text. Expected balances are multiples
 * of the RewardValue in the reward's own asset, so changing an amount there leaves the tests
 * valid. Simulated time decides most outcomes, so the seconds run between two checks are part of
 * what is asserted.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "race/rewards/RewardGivers.h"
#include "race/rewards/RewardTypeInfo.h"
#include "race/traffic/ObstacleCar.h"
#include "services/coins/Currency.h"
#include "services/statistics/ViewModel.h"
#include "support/RaceTest.h"

namespace {

class Rewards : public RaceTest {
 protected:
  static int Coins() { return Asset<Currency>::Load("coins/coins")->GetCurrency(); }
  static RewardTypeInfo& Kind(const std::string& name) {
    return *Asset<RewardTypeInfo>::Load("rewards/" + name);
  }
  static std::string Statistic(const char* key) {
    return Asset<ZeltDev::Mechanics::Statistics::ViewModel>::Load("statistics/player")
        ->Find(key)
        ->Value();
  }
};

TEST_F(Rewards, NothingIsPaidBeforeTheStartInAPauseOrToARiderWhoIsDown) {
  LoadRace(GameMode::SoloSprintRace);
  // Asks for a payment and reports whether the status stayed off. The one accepted request, after
  // the pause ends, is a real payment, which is why the balance ends at one reward and nearMisses
  // at 1.
  const auto isRefused = [] {
    Kind("car").SetStatus(true);
    return !Kind("car").Status();
  };
  EXPECT_TRUE(isRefused());
  RunSeconds(5);
  UIGameMenu::Instance->OnPause();
  EXPECT_TRUE(isRefused());
  UIGameMenu::Instance->OnNormal();
  EXPECT_FALSE(isRefused());
  Player().ToDie();
  EXPECT_TRUE(isRefused());

  EXPECT_EQ(Coins(), Kind("car").RewardValue());
  EXPECT_EQ(Statistic("nearMisses"), "1");
}

TEST_F(Rewards, AZonePaysTwiceASecondAfterTheFirstAndBrakingStartsTheCountAgain) {
  StartRace(GameMode::SoloSprintRace,
            R"({//Waypoints/1: {children: [{name: Test, template: track_parts/reward_zone,
      with: {points: [[0, -1, -9], [0, -1, 9]]}}]}})");
  Stand(Player(), 1, 0);
  RunSeconds(3.25);
  EXPECT_EQ(Coins(), 4 * Kind("road").RewardValue());

  // The 10 s before the brake must not count: zoneHeld is still False 15.5 s after the release and
  // turns True within the next second.
  RunSeconds(10);
  Player().OnBrake();
  RunFrames();
  Player().OffBrake();
  RunSeconds(15.5);
  EXPECT_EQ(Statistic("zoneHeld"), "False");
  RunSeconds(1);
  EXPECT_EQ(Statistic("zoneHeld"), "True");

  Stand(Player(), 6, 0);
  // A short settling time lets the move out of the zone take effect before the balance is noted.
  RunSeconds(0.1);
  const int earned = Coins();
  RunSeconds(2);
  EXPECT_EQ(Coins(), earned);
}

TEST_F(Rewards, ThePopUpAddsUpWhatComesWhileItShowsAndStandsStillInAPause) {
  LoadRace(GameMode::SoloSprintRace);
  const auto pay = [](const char* giver, int coins) {
    Get<AbstractRewardGiver>(giver).OnRewardGiven.Raise(coins);
    return Get<ui::Text>("//RewardPopUp/Amount").GetText();
  };
  EXPECT_EQ(pay("//CarReward", 5), "+5");
  // Only unpaused time may count. If the 2 s pause counted too, the first sum would be 2.5 s old
  // here and could have gone, leaving +3 instead of 5 + 3 = 8.
  RunSeconds(0.5);
  UIGameMenu::Instance->OnPause();
  RunSeconds(2);
  UIGameMenu::Instance->OnNormal();
  EXPECT_EQ(pay("//HitReward", 3), "+8");
  RunSeconds(0.5);
  EXPECT_GT(Get<ui::CanvasGroup>("//RewardPopUp").Alpha(), 0);
  RunSeconds(0.3);
  EXPECT_EQ(Get<ui::CanvasGroup>("//RewardPopUp").Alpha(), 0);
  EXPECT_EQ(pay("//RoadReward", 1), "+1");
}

TEST_F(Rewards, ACarThatPassesClosePaysAndOneThatHitsOrPassesFarDoesNot) {
  // Offset -2.6 puts the rider in the cars' path, 0 keeps him far from it, and only -0.9 is a near
  // miss. The right lane is emptied so that its cars cannot add a payment.
  for (const auto& [right, payments] : {std::pair{0.0f, 0}, {-2.6f, 0}, {-0.9f, 1}}) {
    StartRace(GameMode::SoloCarRace, "{RightTraffic: {components: {RoadTraffic: {carCount: 0}}}}");
    Stand(Player(), 2, right);
    // The rider stands at waypoint 2, so a car within 4 units of waypoint 1 has already gone by
    // him.
    const auto hasPassed = [] {
      return std::ranges::any_of(Scenes::FindAll<ObstacleCar>(), [](const ObstacleCar* car) {
        return car->Object().IsActive() &&
               glm::distance(PositionOf(*car), ObjectAt("//Waypoints/1").transform.Position()) < 4;
      });
    };
    RunUntil(hasPassed, 40);
    EXPECT_EQ(Coins(), payments * Kind("car").RewardValue()) << right;
  }
}

}  // namespace
