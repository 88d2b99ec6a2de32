/*
 * Turns a button press into a change of scene. Both buttons share the isLocked flag: the first
 * accepted press sets it and nothing here clears it, so further presses do nothing. The target is
 * either a configured scene or the active one, and a restart can bypass the loading scene.
 */
#include "services/loading/LoadButtons.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "services/loading/LoadSceneController.h"

namespace ZeltDev::LoadSceneManager {

REGISTER_TYPE(ButtonLoadView);
REGISTER_TYPE(ButtonRestart);

void ButtonLoadView::Describe(Fields& field) {
  field("NextSceneId", NextSceneId);
  field.State("isLocked", isLocked);
}

void ButtonLoadView::OnButtonLevelClicked() {
  // Tested before the lock is taken, so a press without a target leaves the button unlocked.
  if (IsBlank(NextSceneId.SceneName())) return Log::Error("Нет таргет айди для следующей сцены");
  if (!std::exchange(isLocked, true)) LoadSceneController::LoadLevel(NextSceneId.SceneName());
}

void ButtonRestart::Describe(Fields& field) {
  ButtonLoadView::Describe(field);
  field("restartWithLoadScene", restartWithLoadScene);
}

void ButtonRestart::OnButtonLevelClicked() {
  if (std::exchange(isLocked, true)) return;
  if (restartWithLoadScene) {
    LoadSceneController::LoadLevel(Scenes::ActiveName());
  } else {
    Scenes::Load(Scenes::ActiveName());
  }
}

}  // namespace ZeltDev::LoadSceneManager
