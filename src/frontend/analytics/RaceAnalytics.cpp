// The events of a race: its start, its end, and the achievements unlocked in it.

#include "config/prefs/PlayerPrefsHelper.h"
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

// Shared by the start, end and achievement events, so that all three give the race count under the
// same name.
constexpr const char* totalGamesKey = "total_game_index";

}  // namespace

/// The characters in the menu's order.
class SelectedPlayerAvatarData final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("characters", characters); }

  // An alias of the key in FirstGameController, so both names lead to the same settings entry.
  static constexpr const char* SELECTED_PLAYER_AVATAR_KEY = FirstGameController::PLAYER_AVATAR;

  /// An entry that cannot be read fails the event that reports it.
  const std::string& GetSelected() const {
    const int stored = PlayerPrefsHelper::GetInt(SELECTED_PLAYER_AVATAR_KEY);
    // The entry holds a position in the list and not a name. Reordering the characters therefore
    // changes which one is reported for a choice that is already stored.
    return characters.at(Saved::Index(SELECTED_PLAYER_AVATAR_KEY, stored, characters.size()))
        ->ItemName();
  }
  const std::string& SelectedCharacter() const { return GetSelected(); }

 private:
  std::vector<Asset<BuyableItem>> characters;
};
REGISTER_TYPE(SelectedPlayerAvatarData);

// Holds what the start and end events have in common: the clock, the map's name, the race counter,
// and the helpers that turn the stored mode and the player's board into text.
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
  static constexpr const char* mapKey = "map";
  static constexpr const char* modeKey = "mode";
  static constexpr const char* longboardKey = "longboard";

  static constexpr const char* soloSprintRaceName = "time_limit";
  static constexpr const char* sprintRaceName = "sprint_racing";
  static constexpr const char* carRaceName = "knockout_sprint";

  /// An entry that cannot be read fails the event that reports it.
  static GameMode GetCurrentGameMode() {
    return static_cast<GameMode>(PlayerPrefsHelper::GetInt(GAME_MODE_KEY));
  }
  static std::string modeName() { return SwitchModeToAnalyticsValue(); }

  // The mode is read from its settings entry on each call, so an event carries the mode stored
  // when its parameters are gathered.
  static std::string SwitchModeToAnalyticsValue() {
    switch (GetCurrentGameMode()) {
      case GameMode::SoloSprintRace:
        return soloSprintRaceName;
      case GameMode::SprintRace:
        return sprintRaceName;
      case GameMode::SoloCarRace:
        return carRaceName;
    }
    // Reached when the stored number matches none of the cases, since the cast in
    // GetCurrentGameMode does not check it. The mode is then reported as an empty string.
    return "";
  }

  const std::string& GetLongboardName() const { return playerBoardView->Board->BoardName(); }

  Ref<Timer> timer;
  std::string mapName;
  Asset<RaceCounterData> raceData;

 private:
  Ref<PlayerBoardView> playerBoardView;
};

// Sends its event as soon as the clock announces the start, with the values of that moment.
class RaceStartedAnalytics final : public AbstractRaceAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractRaceAnalytics::Describe(field);
    field("characterData", characterData);
  }

 private:
  static constexpr const char* characterKey = "character";
  static constexpr const char* todayGameKey = "day_game_index";

  void OnCreate() override {
    Listen(timer->onRaceStarted, [this] { SendAnalytics(); });
  }

  Data GetAnalyticsData() override {
    // Gathering these values can write to the settings: on a new day TodayRaces first sets the
    // day's count to 1 and stores the date.
    return {{characterKey, characterData->SelectedCharacter()},
            {longboardKey, GetLongboardName()},
            {mapKey, mapName},
            {modeKey, modeName()},
            {totalGamesKey, std::to_string(raceData->TotalRaces())},
            {todayGameKey, std::to_string(raceData->TodayRaces())}};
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
    // The status is stored now but read when the wait ends, so a second call within the 500 ms
    // replaces it for both events.
    status = endStatus;
    SendAnalyticsAfter(DELAY);
  }

 private:
  static constexpr const char* statusKey = "status";
  static constexpr const char* timeKey = "time";
  static constexpr const char* recordKey = "record";
  static constexpr const char* medalKey = "medal";
  static constexpr const char* coinsKey = "coins";
  static constexpr const char* fallsKey = "falls";

  /// Milliseconds in which the clock has time to report the result.
  static constexpr int DELAY = 500;

  // The clock's two events fill the medal and the times as they happen; the delayed send later
  // reads them from the fields.
  void OnCreate() override {
    Listen(timer->onMedalReceive, [this](Medals earned, bool) { MedalReceive(earned); });
    Listen(timer->onTimerEnd, [this](int seconds) { TimerEnd(seconds); });
    // Taken once, so that the event can report a difference: a balance of 120 here and 150 at
    // sending gives 30. Spending more than was earned gives a negative number.
    coins = currency->GetCurrency();
  }

  void MedalReceive(Medals earned) { medal = earned; }

  void TimerEnd(int seconds) {
    // The time must be set first, because UpdateRecordTime uses it as the upper limit.
    time = seconds;
    UpdateRecordTime();
  }

  void UpdateRecordTime() {
    const float best = Saved::Float(GetRecordTimePrefsKey());
    // The stored best may be slower than the race just finished, so it is capped at this race's
    // time. With a time of 45, a best of 41.7 gives 41 and a best of 50 gives 45. std::clamp needs
    // limits in order, so the time must not be negative.
    record = static_cast<int>(std::clamp(best, 0.0f, static_cast<float>(time)));
  }

  static int GetlevelNum() { return Records::Level(); }
  /// Read while the clock raises its event, which must not fail: here an entry that cannot be read
  /// counts as the default.
  static std::string GetRecordTimePrefsKey() {
    return Records::TimeKey(GetlevelNum(), StoredGameMode());
  }

  // The board, mode, balance, falls and race count are read here, while the status, times and
  // medal come from fields that were set earlier.
  Data GetAnalyticsData() override {
    return {{statusKey, status},
            {longboardKey, GetLongboardName()},
            {mapKey, mapName},
            {modeKey, modeName()},
            {timeKey, std::to_string(time)},
            {recordKey, std::to_string(record)},
            {medalKey, EnumName(medal)},
            {coinsKey, std::to_string(currency->GetCurrency() - coins)},
            {fallsKey, std::to_string(respawnCountController->RespawnCount())},
            {totalGamesKey, std::to_string(raceData->TotalRaces())}};
  }

  Asset<Currency> currency;
  Ref<RespawnCountController> respawnCountController;

  std::string status;
  /// Whole seconds; both stay 0 without a win.
  int time = 0;
  int record = 0;
  // Stays at None when the clock announces no medal before the event is sent.
  Medals medal = Medals::None;
  /// The balance before the race.
  std::int64_t coins = 0;
};
REGISTER_TYPE(RaceEndedAnalytics);

// Passes its own status to the shared sender on a click, so buttons with different statuses can
// use one RaceEndedAnalytics.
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

// Asks for the event whenever it is enabled, which lets a panel report the end just by appearing.
// Each further enabling asks for another event.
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

// Watches the listed achievements and sends one event for each unlock it is told of, with the
// number of races counted by then.
class AchieveUnlockAnalytics final : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("achievements", achievements);
    field("raceData", raceData);
  }

 private:
  static constexpr const char* achievementKey = "achievement";

  void OnCreate() override {
    unlocks.Begin(achievements, [this](const auto& unlocked) { OnAchieveUnlocked(unlocked); });
  }

  void OnAchieveUnlocked(const Asset<Achievement>& achievement) {
    // Set before sending, because GetAnalyticsData dereferences this field and has no other way to
    // learn which achievement it was.
    lastAchievement = achievement;
    SendAnalytics();
  }

  Data GetAnalyticsData() override {
    return {{achievementKey, lastAchievement->AchievementName()},
            {totalGamesKey, std::to_string(raceData->TotalRaces())}};
  }

  std::vector<Asset<Achievement>> achievements;
  Asset<RaceCounterData> raceData;
  Asset<Achievement> lastAchievement;
  UnlockWatch unlocks;
};
REGISTER_TYPE(AchieveUnlockAnalytics);
