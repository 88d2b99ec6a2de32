// The events of a race: its start, its end, and the achievements unlocked in it.

#include "config/prefs/SavedValues.h"
#include "config/views/ViewBases.h"
#include "frontend/analytics/AbstractAnalytics.h"
#include "frontend/analytics/RaceCounterData.h"
#include "frontend/popups/UnlockWatch.h"
#include "frontend/shop/BuyableItem.h"
#include "race/boards/BoardView.h"
#include "race/clock/Timer.h"
#include "race/flow/FirstGameController.h"
#include "race/respawn/RespawnCountController.h"
#include "services/coins/Currency.h"

namespace {

constexpr const char* totalGamesKey = "total_game_index";

}  // namespace

/// The characters in the menu's order.
class SelectedPlayerAvatarData final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("characters", characters); }

  const std::string& GetSelected() const {
    return characters.at(Saved::Index(FirstGameController::PLAYER_AVATAR, characters.size()))
        ->ItemName();
  }

 private:
  std::vector<Asset<BuyableItem>> characters;
};
REGISTER_TYPE(SelectedPlayerAvatarData);

class AbstractRaceAnalytics : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("timer", timer);
    field("mapName", mapName);
    field("raceData", raceData);
    field("playerBoardView", playerBoardView);
  }

 protected:
  static std::string SwitchModeToAnalyticsValue() {
    switch (StoredGameMode()) {
      case GameMode::SoloSprintRace:
        return "time_limit";
      case GameMode::SprintRace:
        return "sprint_racing";
      case GameMode::SoloCarRace:
        return "knockout_sprint";
    }
    return "";
  }

  const std::string& GetLongboardName() const { return playerBoardView->Board->BoardName(); }

  Ref<Timer> timer;
  std::string mapName;
  Asset<RaceCounterData> raceData;

 private:
  Ref<PlayerBoardView> playerBoardView;
};

class RaceStartedAnalytics final : public AbstractRaceAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractRaceAnalytics::Describe(field);
    field("characterData", characterData);
  }

 private:
  void OnCreate() override {
    Listen(timer->onRaceStarted, [this] { SendAnalytics(); });
  }

  Data GetAnalyticsData() override {
    return {{"character", characterData->GetSelected()},
            {"longboard", GetLongboardName()},
            {"map", mapName},
            {"mode", SwitchModeToAnalyticsValue()},
            {totalGamesKey, std::to_string(raceData->TotalRaces())},
            {"day_game_index", std::to_string(raceData->CalculateTodayRaces())}};
  }

  Asset<SelectedPlayerAvatarData> characterData;
};
REGISTER_TYPE(RaceStartedAnalytics);

/// Reports the end of a race when a panel or a button asks it to.
class RaceEndedAnalytics final : public AbstractRaceAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractRaceAnalytics::Describe(field);
    field("currency", currency);
    field("respawnCountController", respawnCountController);
  }

  void TrySendAnalytics(const std::string& endStatus) {
    status = endStatus;
    SendAnalyticsAfter(DELAY);
  }

 private:
  /// Milliseconds in which the clock has time to report the result.
  static constexpr int DELAY = 500;

  void OnCreate() override {
    Listen(timer->onMedalReceive, [this](Medals earned, bool) { medal = earned; });
    Listen(timer->onTimerEnd, [this](int seconds) { TimerEnd(seconds); });
    coins = currency->GetCurrency();
  }

  void TimerEnd(int seconds) {
    time = seconds;
    record = static_cast<int>(std::clamp(timer->recordTime(), 0.0f, static_cast<float>(seconds)));
  }

  Data GetAnalyticsData() override {
    return {{"status", status},
            {"longboard", GetLongboardName()},
            {"map", mapName},
            {"mode", SwitchModeToAnalyticsValue()},
            {"time", std::to_string(time)},
            {"record", std::to_string(record)},
            {"medal", EnumName(medal)},
            {"coins", std::to_string(currency->GetCurrency() - coins)},
            {"falls", std::to_string(respawnCountController->RespawnCount())},
            {totalGamesKey, std::to_string(raceData->TotalRaces())}};
  }

  Asset<Currency> currency;
  Ref<RespawnCountController> respawnCountController;

  std::string status;
  /// Whole seconds; both stay 0 without a win.
  int time = 0;
  int record = 0;
  Medals medal = Medals::None;
  /// The balance before the race.
  std::int64_t coins = 0;
};
REGISTER_TYPE(RaceEndedAnalytics);

class ButtonSendEndRaceAnalytics final : public AbstractButtonView {
 public:
  void Describe(Fields& field) override {
    field("status", status);
    field("endRaceAnalytics", endRaceAnalytics);
  }

 private:
  void OnButtonClicked() override { endRaceAnalytics->TrySendAnalytics(status); }

  std::string status;
  Ref<RaceEndedAnalytics> endRaceAnalytics;
};
REGISTER_TYPE(ButtonSendEndRaceAnalytics);

class OnEnableSendEndRaceAnalytics final : public Component {
 public:
  void Describe(Fields& field) override {
    field("endRaceAnaytics", endRaceAnaytics);
    field("status", status);
  }

 private:
  void OnEnable() override { endRaceAnaytics->TrySendAnalytics(status); }

  Ref<RaceEndedAnalytics> endRaceAnaytics;
  std::string status;
};
REGISTER_TYPE(OnEnableSendEndRaceAnalytics);

class AchieveUnlockAnalytics final : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("achievements", achievements);
    field("raceData", raceData);
  }

 private:
  void OnCreate() override {
    unlocks.Begin(achievements, [this](const Asset<Achievement>& unlocked) {
      lastAchievement = unlocked;
      SendAnalytics();
    });
  }

  Data GetAnalyticsData() override {
    return {{"achievement", lastAchievement->AchievementName()},
            {totalGamesKey, std::to_string(raceData->TotalRaces())}};
  }

  std::vector<Asset<Achievement>> achievements;
  Asset<RaceCounterData> raceData;
  Asset<Achievement> lastAchievement;
  UnlockWatch unlocks;
};
REGISTER_TYPE(AchieveUnlockAnalytics);
