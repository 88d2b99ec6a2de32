/*
 * Loads a scene with one energy meter set up from configuration offers, then moves the clock, the
 * focus or the stored preferences and checks the amount, the countdown and the event that result.
 * Load fixes the figures the cases count with: at most 20, 3 more per 2 minutes, a price of 4. A
 * stored amount or exit time has to be written before Load.
 */
#include "config/ConfigTest.h"
#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/energy/EnergyManager.h"
#include "services/loading/LoadSceneController.h"

using namespace std::chrono_literals;

namespace {

class Energy : public ConfigTest {
 protected:
  // The text in more continues the list of scene objects, so it has to begin with a line break and
  // keep the same indent.
  void Load(const std::string& more = "") {
    HoldOffers(R"({"max": 20, "gain": 3, "minutes": 2, "price": 4, "ready": "yes"})");
    LoadWithItems(R"(
    max: {AdapterConfigInteger: {idConfig: max}}
    gain: {AdapterConfigInteger: {idConfig: gain}}
    minutes: {AdapterConfigInteger: {idConfig: minutes}}
    price: {AdapterConfigInteger: {idConfig: price}}
    ready: {AdapterConfigString: {idConfig: ready}})",
                  R"(
    - name: Meter
      components:
        EnergyManager: {config: items/ready, maxEnergy: items/max, energyIncrease: items/gain, energyDeltaTime: items/minutes}
        Text:
        EnergyCountView: {fuelManager: .}
        EnergyTimerView: {energyManager: ., timerText: Left, timerPanel: Left}
        EnergyAmountNotEnoughView: {fuelManager: ., EventAction: [{call: SetActive, with: false}]}
      children: [{name: Left, components: {Text: }}])" +
                      more);
    RunUntilFilled();
  }

  static EnergyManager& Meter() { return Get<EnergyManager>("Meter"); }
};

TEST_F(Energy, RefillsByRealTimeAndHidesItsCountdownWhenFull) {
  // A period is 120 s, so 15 + 3 = 18 after 130 s, and 21 is cut to 20 after 250 s. The time scale
  // of zero shows that the refill does not follow game time.
  PlayerPrefsHelper::SetInt("EnergyAmountKey", 15);
  Load();
  Load();
  Clock::SetScale(0);
  RunSeconds(30);
  EXPECT_THAT(Get<ui::Text>("Meter/Left").GetText(), testing::MatchesRegex("01:2[5-9]"));
  RunSeconds(100);
  EXPECT_EQ(Get<ui::Text>("Meter").GetText(), "18");
  RunSeconds(120);
  EXPECT_EQ(Meter().EnergyAmount(), 20);
  EXPECT_FALSE(ObjectAt("Meter/Left").IsActive());
}

TEST_F(Energy, TimeAwayAddsWholePeriodsAndAClockSetBackAddsNothing) {
  Load();
  // 60 s less 20 s away is 40 s, and the check reads a second less. A negative time away counts as
  // none, so 60 s becomes 59 s. The 36500 days are cut off at the maximum: 1 + 19 = 20.
  const std::tuple<std::chrono::seconds, std::chrono::seconds, int, std::chrono::seconds> cases[] =
      {
          // left, away, gained, then left
          {60s, 20s, 0, 39s},   {60s, 60s + 300s, 2 + 3, 120s}, {60s, -3600s, 0, 59s},
          {120s, -1s, 0, 119s}, {60s, 24h * 36500, 19, 120s},
      };
  for (const auto& [left, away, gained, thenLeft] : cases) {
    Meter().SetEnergyAmount(1);
    Meter().timerEnergy = left;
    // The time away runs from the loss of focus to its return, so the clock has to jump between
    // the two calls.
    Application::SetFocus(false);
    Clock::SetNow(Clock::Now() + away);
    Application::SetFocus(true);
    EXPECT_EQ(Meter().EnergyAmount(), 1 + gained) << away.count();
    EXPECT_EQ(Meter().timerEnergy, thenLeft) << away.count();
  }
}

TEST_F(Energy, AnUnreadableExitTimeLeavesTheAmountAsLoaded) {
  PlayerPrefsHelper::SetInt("EnergyAmountKey", 2);
  PlayerPrefsHelper::SetString("TimeExit", "noon");
  Load();
  // 130 s is longer than one period of 120 s, so a running refill would show here as 5.
  RunSeconds(130);
  EXPECT_EQ(Meter().EnergyAmount(), 2);
  EXPECT_THAT(TakeLog(Log::Level::Exception), testing::SizeIs(1));
}

TEST_F(Energy, StartButtonsShowThePriceDeductNothingAndChooseModeAndScene) {
  assets.Write("templates/start.yaml", R"(
    components:
      Button:
      Text:
      StartGameButton: {config: items/ready, energyManager: /Meter, energyPriceText: ., energyPriceKey: items/price})");
  PlayerPrefsHelper::SetInt("Game", 2);
  Load(R"(
    - {name: Traffic, template: start, components: {StartGameMode: {selectedMode: SoloCarRace}}}
    - {name: Next, template: start, components: {NextSceneButton: }}
    - {name: Again, template: start, components: {RestartScene: }})");
  EXPECT_EQ(Get<ui::Text>("Next").GetText(), "4");

  // The order matters, as each step starts from the mode the one before stored: Again keeps the 2
  // of Traffic, and Next then wraps from 2 to 0.
  for (const auto& [button, mode, scene] : {std::tuple{"Next", 1, "Test"},
                                            {"Traffic", 2, "Game2"},
                                            {"Again", 2, "Test"},
                                            {"Next", 0, "Test"}}) {
    Get<ui::Button>(button).onClick.Raise();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("GameMode"), mode);
    EXPECT_EQ(ZeltDev::LoadSceneManager::LoadSceneController::NextSceneLoad(), scene);
  }
  // Four presses at a price of 4 would have left 4.
  EXPECT_EQ(Meter().EnergyAmount(), 20);
}

TEST_F(Energy, ARefusalReachesTheEventOfTheSceneFile) {
  Load();
  Meter().NotEnoughEnergy.Raise();
  EXPECT_FALSE(ObjectAt("Meter").IsActive());
}

}  // namespace
