/*
 * Runs the race clock from countdown to medal. OnStart launches CountDown, which releases the
 * racers and hands over to RunClock; that ticks until UIGameMenu reports a win or a loss.
 * Separately, the finish line's onWin leads to GetMedal, which grades _timerOfPlay, may store it
 * as the best and tells the listeners. A loss grades nothing.
 */
#include "race/clock/Timer.h"

#include <fmt/core.h>

#include <optional>

#include "config/localization/Localizator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "race/clock/Extentions.h"
#include "race/flow/EndGameController.h"
#include "race/flow/FirstGameController.h"
#include "race/flow/UIGameMenu.h"
#include "services/audio/SoundPlayer.h"

namespace {

struct CountCue {
  float number;
  const char* voice;
  std::optional<Color> color;
};

constexpr CountCue kCountCues[] = {
    {3, "three", std::nullopt},
    {2, "two", Color{1, 0.5019608f, 0, 1}},
    {1, "one", Color{1, 1, 0, 1}},
    {0, "go", Color{0, 1, 0, 1}},
};

}  // namespace

REGISTER_TYPE(Timer);

void Timer::Describe(Fields& field) {
  field("gameController", gameController);
  field("endGameController", endGameController);
  field("levelGameMode", levelGameMode);
  field("countText", countText);
  field("_timerText", _timerText);
  field("_leftBtn", _leftBtn);
  field("_rightBtn", _rightBtn);
  field("startCount", startCount);
  field("goText", goText);
  field.State("_timerOfPlay", _timerOfPlay);
  field.State("medal", medal);
  field.State("min", static_cast<int>(_timerOfPlay) / Extentions::TIME_CYCTLE);
  field.State("sec", static_cast<int>(_timerOfPlay) % Extentions::TIME_CYCTLE);
}

void Timer::OnCreate() {
  Listen(endGameController->onWin, [this] { GetMedal(); });
}

void Timer::OnStart() {
  Start(CountDown());
}

// With startCount 3 the racers are released after 0.5 + 3 + 1 = 4.5 seconds. The loop body runs
// before its test, so even a count of 0 is shown once.
Routine Timer::CountDown() {
  countText->SetText(fmt::format("{}", startCount));
  ShowClock();
  co_await Wait::Seconds(0.5f);
  do {
    FlashSteeringButtons();
    ShowCount();
    startCount -= 1;
    co_await Wait::Seconds(1);
  } while (startCount > 0);

  countText->SetText(Localizator::Localize(goText));
  ScaleCount(3, 0.9f);
  co_await Wait::Seconds(1);

  countText->Object().SetActive(false);
  gameController->StartRace();
  onRaceStarted.Raise();
  Start(RunClock());
}

void Timer::ShowCount() {
  // 0.8 seconds up and 0.2 back down fill the one-second step of CountDown, so one pulse ends as
  // the next begins.
  ScaleCount(2.5f, 0.8f, [this] { ScaleCount(1, 0.2f); });
  for (const CountCue& cue : kCountCues) {
    // Exact comparison works as long as startCount begins as a whole number, since it moves in
    // steps of 1. A number without a cue is shown in silence and keeps the colour.
    if (cue.number != startCount) continue;
    SoundPlayer::Instance->Play(cue.voice);
    if (cue.color) countText->SetColor(*cue.color);
  }
  countText->SetText(fmt::format("{}", startCount));
}

void Timer::ScaleCount(float scale, float seconds, std::function<void()> onComplete) {
  ui::TweenScale(*this, countText->Object(), {scale, scale, 0},
                 {.seconds = seconds, .onComplete = std::move(onComplete)});
}

void Timer::FlashSteeringButtons() {
  for (const Ref<SceneObject>& button : {_leftBtn, _rightBtn}) {
    // The button is captured by value, since the list it comes from is gone by the time the first
    // fade ends.
    const auto fadeOut = [this, button] { ui::TweenAlpha(*this, *button, 0, {.seconds = 0.5f}); };
    ui::TweenAlpha(*this, *button, 0.5f, {.seconds = 0.5f, .onComplete = fadeOut});
  }
}

Routine Timer::RunClock() {
  do {
    co_await Wait::Seconds(1);
    // Only full seconds count: a win 42.7 seconds after the start is graded as 42.
    _timerOfPlay += 1;
    ShowClock();
  } while (!UIGameMenu::Instance->IsDecided());
}

void Timer::ShowClock() {
  _timerText->SetText(Extentions::ToClockString(static_cast<int>(_timerOfPlay)));
}

void Timer::GetMedal() {
  const int time = static_cast<int>(_timerOfPlay);
  medal = levelGameMode->LevelTimeRequiered().GetMedalFromTime(time, currentMode());
  const float best = recordTime();
  // 0 stands for no record. An equal time is no new best: against a best of 50, 49 is stored and
  // 50 is not.
  const bool isNewBest = best == 0 || best > _timerOfPlay;
  if (isNewBest) SetRecordTime(_timerOfPlay);
  // The best is already stored at this point, so a listener that reads recordTime gets the new
  // one.
  onMedalReceive.Raise(medal, isNewBest);
  onTimerEnd.Raise(time);
}
