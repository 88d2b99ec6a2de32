/*
 * Declares the state machine behind the race menu: buttons and events ask for a state, SetState
 * applies it, and others read it through State or IsDecided. Timer reaches it through Instance to
 * learn when to stop its clock.
 */
#pragma once

#include "engine/scene/Component.h"

class EndGameController;

/// Switches between the panels of a race. Nothing else sets the time scale.
class UIGameMenu final : public Component {
 public:
  // Escape switches between Normal and Pause; Win and Loss are the decided states.
  enum class UIGameMenuState { Normal, Pause, Win, Loss, Loading };

  static constexpr float RESUMED_GAME_SCALE = 1;

  static inline Ref<UIGameMenu> Instance;

  void Describe(Fields& field) override;

  UIGameMenuState State() const { return st; }
  void SetState(UIGameMenuState state);

  /// Whether the race has been won or lost.
  bool IsDecided() const { return st == UIGameMenuState::Win || st == UIGameMenuState::Loss; }

  // Shares its path with Escape: pauses in Normal, resumes in Pause and does nothing otherwise.
  void BackAndPausaBtnClick() { OnEscapeClick(); }
  void OnNormal() { SetState(UIGameMenuState::Normal); }
  void OnPause() { SetState(UIGameMenuState::Pause); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OnEscapeClick();
  void OnWon();
  void OnLost();
  void PlayWin();
  void PlayLose();
  void WinLossTimeScale();
  void ShowResult(SceneObject& panel);

  UIGameMenuState st = UIGameMenuState::Normal;
  Ref<SceneObject> mainPanel;
  Ref<SceneObject> pausePanel;
  Ref<SceneObject> winPanel;
  Ref<SceneObject> losePanel;
  Ref<EndGameController> endGameController;
};
