#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "race/clock/Records.h"

namespace ui {
class Text;
}
class EndGameController;
class FirstGameController;

/// Counts the race down, then times it in whole seconds; a win earns a medal and maybe a best time.
class Timer final : public Component {
 public:
  void Describe(Fields& field) override;

  GameMode currentMode() const { return StoredGameMode(); }
  int levelNum() const { return Records::Level(); }
  std::string timePrefs() const { return Records::TimeKey(levelNum(), currentMode()); }
  float recordTime() const { return Records::BestTime(currentMode()); }
  void SetRecordTime(float seconds) { Records::SetBestTime(currentMode(), seconds); }

  Event<> onRaceStarted;
  /// On a win: the medal and whether the time is a new best; then the time in seconds.
  Event<Medals, bool> onMedalReceive;
  Event<int> onTimerEnd;

  /// Whole seconds since the start.
  float _timerOfPlay = 0;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine CountDown();
  void ShowCount();
  void ScaleCount(float scale, float seconds, std::function<void()> onComplete = {});
  void FlashSteeringButtons();
  Routine RunClock();
  void ShowClock();
  void GetMedal();

  Ref<FirstGameController> gameController;
  Ref<EndGameController> endGameController;
  Ref<LevelGameMode> levelGameMode;
  Ref<ui::Text> countText;
  Ref<ui::Text> _timerText;
  Ref<SceneObject> _leftBtn;
  Ref<SceneObject> _rightBtn;
  /// The number that the countdown shows next.
  float startCount = 3;
  /// What follows the last number; keys in square brackets are localized.
  std::string goText = "GO";

  /// What the win has earned.
  Medals medal = Medals::None;
};
