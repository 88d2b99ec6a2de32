/*
 * Keeps the state of the race and sets the panels and the time scale to match. Buttons, Escape and
 * the finish events all go through SetState. A result slows the game, then plays its jingle and at
 * last freezes the clock, both by delayed calls.
 */
#include "race/flow/UIGameMenu.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "race/flow/EndGameController.h"
#include "services/audio/SoundPlayer.h"

namespace {

// Names the pending freeze, so that SetState can cancel it.
constexpr const char* kFreeze = "WinLossTimeScale";
constexpr float kSlowMotionScale = 0.5f;
// Seconds of game time after the finish.
constexpr float kJingleDelay = 0.5f;
// At half speed these 2 seconds take 4 real ones, and the jingle's 0.5 takes 1.
constexpr float kFreezeDelay = 2;

}  // namespace

REGISTER_TYPE(UIGameMenu);

void UIGameMenu::Describe(Fields& field) {
  field("mainPanel", mainPanel);
  field("pausePanel", pausePanel);
  field("winPanel", winPanel);
  field("losePanel", losePanel);
  field("endGameController", endGameController);
  field.State("st", st);
  field.Operation("BackAndPausaBtnClick", [this] { BackAndPausaBtnClick(); });
  field.Operation("OnNormal", [this] { OnNormal(); });
  field.Operation("OnPause", [this] { OnPause(); });
  field.Operation<UIGameMenuState>("SetState", [this](UIGameMenuState to) { SetState(to); });
}

void UIGameMenu::OnCreate() {
  // A second menu leaves before it subscribes, so a finish is not handled twice.
  if (Instance) return Destroy();
  Instance = this;
  Listen(endGameController->onWin, [this] { OnWon(); });
  Listen(endGameController->onLose, [this] { OnLost(); });
}

void UIGameMenu::OnStart() {
  Device::Current().neverSleep = true;
  // Also sets the time scale to 1, whatever value it had before.
  OnNormal();
}

void UIGameMenu::OnFrame() {
  if (input::KeyPressed("Escape")) OnEscapeClick();
}

void UIGameMenu::SetState(UIGameMenuState state) {
  using enum UIGameMenuState;
  st = state;
  // Without this, a freeze still due from a result could stop the clock after the state has moved
  // on, say to Normal.
  CancelCalls(kFreeze);
  switch (st) {
    case Normal:
    case Pause:
      Clock::SetScale(st == Normal ? RESUMED_GAME_SCALE : 0);
      mainPanel->SetActive(st == Normal);
      pausePanel->SetActive(st == Pause);
      break;
    case Win:
      ShowResult(*winPanel);
      break;
    case Loss:
      ShowResult(*losePanel);
      break;
    case Loading:
      // Loading stops the clock but leaves the panels as they are.
      Clock::SetScale(0);
      break;
  }
}

void UIGameMenu::ShowResult(SceneObject& panel) {
  Clock::SetScale(kSlowMotionScale);
  mainPanel->SetActive(false);
  // The frame in which a pause begins still runs its physics, and may hold the finish.
  pausePanel->SetActive(false);
  panel.SetActive(true);
  CallAfter(kFreeze, kFreezeDelay, [this] { WinLossTimeScale(); });
}

// Win, Loss and Loading match neither branch, so a decided race can be neither paused nor resumed
// from here.
void UIGameMenu::OnEscapeClick() {
  if (st == UIGameMenuState::Pause) {
    OnNormal();
  } else if (st == UIGameMenuState::Normal) {
    OnPause();
  }
}

void UIGameMenu::OnWon() {
  SetState(UIGameMenuState::Win);
  CallAfter("PlayWin", kJingleDelay, [this] { PlayWin(); });
}

void UIGameMenu::OnLost() {
  SetState(UIGameMenuState::Loss);
  CallAfter("PlayLose", kJingleDelay, [this] { PlayLose(); });
}

void UIGameMenu::PlayWin() {
  SoundPlayer::Instance->Play("win");
}

void UIGameMenu::PlayLose() {
  SoundPlayer::Instance->Play("lose");
}

void UIGameMenu::WinLossTimeScale() {
  Clock::SetScale(0);
}
