#include "config/prefs/PlayerPrefsHelper.h"
#include "config/prefs/SavedValues.h"
#include "engine/scene/Scenes.h"
#include "frontend/start/IStart.h"
#include "race/flow/GameMode.h"
#include "services/loading/LoadSceneController.h"

using ZeltDev::LoadSceneManager::LoadSceneController;

/// Starts the chosen level in its own mode.
class StartGameMode final : public Component, public IStart {
 public:
  void Describe(Fields& field) override { field("selectedMode", selectedMode); }

  void StartGame() override {
    PlayerPrefsHelper::SetInt(GAME_MODE_KEY, static_cast<int>(selectedMode));
    LoadSceneController::LoadLevel(GAME_SCENE_KEY + Saved::Text(GAME_SCENE_KEY));
  }

 private:
  /// The entry that holds the level, and also what the names of race scenes begin with.
  static constexpr const char* GAME_SCENE_KEY = "Game";

  GameMode selectedMode = GameMode::SoloSprintRace;
};
REGISTER_TYPE(StartGameMode);

/// Starts this level again, in the next mode.
class NextSceneButton final : public Component, public IStart {
 public:
  void StartGame() override {
    PlayerPrefsHelper::SetInt(GAME_MODE_KEY, GetWantedMode());
    LoadSceneController::LoadLevel(Scenes::ActiveName());
  }

 private:
  static constexpr int START_MISSION = 0;
  static constexpr int MISSION_OFFSET = 1;

  static int GetWantedMode() {
    const int mode = Saved::Int(GAME_MODE_KEY);
    return mode < static_cast<int>(GameMode::SoloCarRace) ? mode + MISSION_OFFSET : START_MISSION;
  }
};
REGISTER_TYPE(NextSceneButton);

class RestartScene final : public Component, public IStart {
 public:
  void StartGame() override { LoadSceneController::LoadLevel(Scenes::ActiveName()); }
};
REGISTER_TYPE(RestartScene);
