/*
 * Replaces the active scene in steps and searches the objects that exist. Load only records a
 * request; AdvanceLoad builds it into an inactive container and, once allowed, swaps that
 * container in. `pending` and `built` carry the request and its objects from one call to the next.
 * Searches go through the active scene before the kept objects.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Scenes {
namespace {

std::string activeName;
std::shared_ptr<SceneLoad> pending;
std::unique_ptr<SceneObject> built;

std::string FileOf(const std::string& name) {
  return fmt::format("scenes/{}.yaml", name);
}

void Build() {
  try {
    const std::string file = FileOf(pending->name);
    built = BuildScene(ObjectPlan::OfScene(Node::Parse(AssetFiles::Read(file), file)));
    pending->progress = SceneLoad::kReady;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    // Clearing `pending` also keeps AdvanceLoad from going on to activate a scene that was never
    // built.
    CancelLoad();
    Application::Quit(EXIT_FAILURE);
  }
}

void Activate() {
  // Hooks of either scene may ask for the next load.
  const std::shared_ptr<SceneLoad> load = std::move(pending);
  std::unique_ptr<SceneObject> scene = std::move(built);

  World::Get().UnloadScene();
  // Set between the two steps, so that closing hooks of the old scene still see its name and the
  // first hooks of the new one see the new name.
  activeName = load->name;
  World::Get().ActivateScene(std::move(scene));
  load->progress = 1;
  load->isDone = true;
  Log::Guard([] { onLoaded.Raise(); });
}

}  // namespace

constinit Event<> onLoaded;

bool Exists(const std::string& name) {
  return AssetFiles::Find(FileOf(name)).has_value();
}

std::string NameAt(int position) {
  const Node& order = AssetFiles::ReadYaml("scenes.yaml");
  // Positions count from zero: with three scenes, 2 is the last and 3 fails.
  if (position >= std::ssize(order.Items())) {
    order.Fail(fmt::format("no scene at position {}", position));
  }
  return order.children.at(position).Scalar();
}

const std::string& ActiveName() {
  return activeName;
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
  // Checked before the cancel, so that a wrong name leaves an earlier request untouched.
  AssetFiles::Require(FileOf(name));
  CancelLoad();
  return pending = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Visit(const std::function<void(SceneObject&)>& visit) {
  for (const SceneObject* container : {&World::Get().Scene(), &World::Get().Kept()}) {
    for (SceneObject* top : container->Children()) top->Visit(visit);
  }
}

SceneObject* FindByPath(std::string_view path) {
  if (path.empty()) return nullptr;
  SceneObject* found = ::FindByPath(path, World::Get().Scene());
  return found ? found : ::FindByPath(path, World::Get().Kept());
}

SceneObject* FindActive(std::string_view name) {
  SceneObject* found = nullptr;
  Visit([&](SceneObject& object) {
    // Visit cannot be stopped early, so the first match is kept by ignoring later ones.
    if (!found && object.IsActive() && object.name == name) found = &object;
  });
  return found;
}

std::vector<SceneObject*> FindActiveWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  Visit([&](SceneObject& object) {
    if (object.IsActive() && object.tag == tag) found.push_back(&object);
  });
  return found;
}

void AdvanceLoad() {
  // A scene held back by allowActivation stays in `built` and is not built again. When activation
  // is allowed, building and swapping happen in the same call.
  if (pending && !built) Build();
  if (pending && pending->allowActivation) Activate();
}

void CancelLoad() {
  pending.reset();
  built.reset();
}

}  // namespace Scenes
