#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

/// A scene on its way in.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string name;
  /// Stops at kReady until activation is allowed.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The active scene, the change to another, and searches through everything that exists.
namespace Scenes {

bool Exists(const std::string& name);

/// The name at a position of the build order.
std::string NameAt(int position);

const std::string& ActiveName();

/// Builds a scene at the end of this frame and, once allowed, puts it in place of the active one.
/// A later request replaces one that is not done. A name that is no scene throws; a broken scene
/// file is logged and ends the run.
std::shared_ptr<SceneLoad> Load(const std::string& name);

/// Raised when a new scene's objects have been created.
extern Event<> onLoaded;

/// Visits the objects of the active scene and those kept across scenes, active or not.
void Visit(const std::function<void(SceneObject&)>& visit);

/// The object at a path from the top ("Canvas/Pause" or "//Pause/Resume"), active or not.
SceneObject* FindByPath(std::string_view path);

/// The first active object of that name.
SceneObject* FindActive(std::string_view name);

std::vector<SceneObject*> FindActiveWithTag(std::string_view tag);

/// Every component of a type, active or not.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all;
  Visit([&](const SceneObject& object) {
    for (T* found : object.FindComponents<T>()) all.push_back(found);
  });
  return all;
}

/// Called by the frame loop.
void AdvanceLoad();
void CancelLoad();

}  // namespace Scenes
