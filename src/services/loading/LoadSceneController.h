#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ZeltDev::LoadSceneManager {

/// Runs the loading scene, through which every change of scene passes. The first load of a run
/// waits for the ConditionsBeforeLoad of the same object.
class LoadSceneController final : public Component {
 public:
  static constexpr const char* NAME_LOAD_SCENE = "Loading";

  static inline Event<> onLoadStarted;
  static inline Event<float> onSceneProgressLoadChanged;

  /// Goes to a scene by way of the loading scene.
  static void LoadLevel(const std::string& nameScene);

  /// Opens the loading scene, which loads NextSceneLoad.
  static void Load();

  static const std::string& NextSceneLoad() { return nextSceneLoad; }

  void Describe(Fields& field) override;

  float LoadProgress() const { return loadProgress; }

 private:
  void OnCreate() override;

  void ChooseNextScene() const;
  void CleanUp() const;
  Routine LoadAfter(RoutineHandle conditions);
  void SetLoadProgress(float progress);

  static inline std::string nextSceneLoad;
  static inline bool loadedOnce = false;

  /// Loaded when no target is stored, or one that cannot be loaded.
  std::string firstNextScene = "Menu";
  /// The pauses before the first and before every later load, in seconds of real time.
  float startDelayLoad = 3;
  float delayCycleLoads = 1;
  bool initGarbageCollectorBeforeLoad = false;
  bool unloadUnusedAssetsBeforeLoad = false;
  float loadProgress = 0;
};

}  // namespace ZeltDev::LoadSceneManager
