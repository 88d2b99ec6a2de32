/*
 * Carries a change of scene in two stages: LoadLevel stores the target and opens the loading
 * scene, then the controller created there waits and loads that target. The target and the
 * loadedOnce flag are static, so they outlive the change of scene between the stages.
 */
#include "services/loading/LoadSceneController.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "services/loading/ConditionsBeforeLoad.h"

namespace ZeltDev::LoadSceneManager {

REGISTER_TYPE(LoadSceneController);

void LoadSceneController::LoadLevel(const std::string& nameScene) {
  // Raised before the target is stored, so during this event NextSceneLoad() still gives the
  // former one.
  onLoadStarted.Raise();
  nextSceneLoad = nameScene;
  Load();
}

void LoadSceneController::Load() {
  Scenes::Load(NAME_LOAD_SCENE);
}

void LoadSceneController::Describe(Fields& field) {
  field("firstNextScene", firstNextScene);
  field("startDelayLoad", startDelayLoad);
  field("delayCycleLoads", delayCycleLoads);
  field("initGarbageCollectorBeforeLoad", initGarbageCollectorBeforeLoad);
  field("unloadUnusedAssetsBeforeLoad", unloadUnusedAssetsBeforeLoad);
  field.State("loadProgress", loadProgress);
  field.State("nextSceneLoad", nextSceneLoad);
  field.State("loadedOnce", loadedOnce);
}

void LoadSceneController::OnCreate() {
  ChooseNextScene();
  // Later loads pass an empty handle, so they neither wait for conditions nor need the
  // ConditionsBeforeLoad component.
  Start(LoadAfter(loadedOnce ? RoutineHandle()
                             : GetComponent<ConditionsBeforeLoad>().ConditionsInitAwaitor()));
}

void LoadSceneController::ChooseNextScene() const {
  // The loading scene is refused as a target because it would open itself again and again. An
  // empty target, as at the start of a run, falls back without an error.
  if (Scenes::Exists(nextSceneLoad) && nextSceneLoad != NAME_LOAD_SCENE) return;
  if (!nextSceneLoad.empty()) {
    Log::Error(fmt::format("'{}' is no scene to go to; loading '{}' instead", nextSceneLoad,
                           firstNextScene));
  }
  nextSceneLoad = firstNextScene;
}

void LoadSceneController::CleanUp() const {
  if (unloadUnusedAssetsBeforeLoad) Assets::ReleaseUnused();
  if (initGarbageCollectorBeforeLoad) Application::ReleaseFreeMemory();
}

Routine LoadSceneController::LoadAfter(RoutineHandle conditions) {
  while (conditions.IsRunning()) co_await Wait::NextFrame();

  CleanUp();
  Device::Current().neverSleep = true;
  // The exchange yields the old flag: the first load pauses for startDelayLoad, 3 seconds by
  // default, later ones for delayCycleLoads, 1 by default.
  const float pause = std::exchange(loadedOnce, true) ? delayCycleLoads : startDelayLoad;
  co_await Wait::RealSeconds(pause);

  const std::shared_ptr<SceneLoad> load = Scenes::Load(nextSceneLoad);
  while (!load->isDone) {
    SetLoadProgress(load->progress);
    // Holds the new scene back until its progress reaches kReady.
    load->allowActivation = load->progress >= SceneLoad::kReady;
    co_await Wait::NextFrame();
  }
}

void LoadSceneController::SetLoadProgress(float progress) {
  if (std::exchange(loadProgress, progress) != progress) onSceneProgressLoadChanged.Raise(progress);
}

}  // namespace ZeltDev::LoadSceneManager
