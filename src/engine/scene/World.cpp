/*
 * Holds the two root containers, one for the active scene and one for kept objects, and runs
 * component hooks in phases. Components wait in `starting` until RunStarts enters them in one list
 * per repeating hook, and doomed ones wait for RunDestruction. Queues and lists hold Refs, since a
 * hook may destroy what is still waiting in them.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

World& World::Get() {
  // Never destroyed: Quit has freed the objects, or the run has failed and no hook should run.
  static World& world = *new World;
  return world;
}

World::World() : scene(MakeContainer()), kept(MakeContainer()) {
  scene->SetActive(true);
  kept->SetActive(true);
}

std::unique_ptr<SceneObject> World::MakeContainer() {
  std::unique_ptr<SceneObject> container(new SceneObject(""));
  container->isContainer = true;
  // Starting switched off keeps everything built inside dormant until the container is activated.
  container->activeSelf = false;
  return container;
}

// Follows the parent links up, so it also finds a container that is still being built and is not
// yet the active scene.
SceneObject& World::ContainerOf(SceneObject& object) {
  return object.parent ? ContainerOf(*object.parent) : object;
}

void World::UnloadScene() {
  EndAll({scene.get()});
  // An empty container takes the old one's place, so that there is a scene to refer to until the
  // next is activated.
  scene = MakeContainer();
}

void World::ActivateScene(std::unique_ptr<SceneObject> container) {
  // The new scene is in place before it is switched on, so hooks that ask World for the scene get
  // this one.
  scene = std::move(container);
  scene->SetActive(true);
}

void World::Quit() {
  for (const Ref<Component>& component : RunningComponents()) {
    Log::Guard([&] { component->OnQuit(); });
  }
  EndAll({scene.get(), kept.get()});
  scene = MakeContainer();
  kept = MakeContainer();
}

void World::StartLater(Component& component) {
  starting.emplace_back(&component);
}

void World::DestroyLater(Component& component) {
  doomedComponents.emplace_back(&component);
}

void World::DestroyLater(SceneObject& object) {
  doomedObjects.emplace_back(&object);
}

void World::RunStarts() {
  // OnStart may queue further components; the exchange leaves an empty queue for them, and the
  // loop runs until none are left.
  while (!starting.empty()) {
    for (const Ref<Component>& component : std::exchange(starting, {})) {
      if (!component || component->started || !component->running || component->IsDoomed())
        continue;
      // Set before the hook, so that a component queued twice starts and enters the lists once.
      component->started = true;
      for (auto* list : {&stepping, &framing, &lateFraming}) list->push_back(component);
      Log::Guard([&] { component->OnStart(); });
    }
  }
}

void World::RunPhysicsStep() {
  RunHook(stepping, &Component::OnPhysicsStep);
}

void World::RunFrame() {
  RunHook(framing, &Component::OnFrame);
}

void World::RunLateFrame() {
  RunHook(lateFraming, &Component::OnLateFrame);
}

void World::RunFocus(bool hasFocus) {
  for (const Ref<Component>& component : RunningComponents()) {
    Log::Guard([&] { component->OnFocus(hasFocus); });
  }
}

void World::RunDestruction() {
  // Closing hooks may doom more objects or components, so this repeats until both queues stay
  // empty.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      component->SetEnabled(false);
      component->End();
      std::erase_if(component->Object().components, [removed = component.Get()](const auto& each) {
        return each.get() == removed;
      });
      SceneObject::NoteTreeChange();
    }

    const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
    EndAll(objects);
    // An object already deleted along with its parent leaves a null Ref, and deleting null does
    // nothing.
    for (const Ref<SceneObject>& object : objects) delete object.Get();
  }
}

void World::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
  for (Ref<Component>& entry : components) {
    Component* component = entry.Get();
    // A component that is not running is skipped but stays listed, so its hooks resume once it
    // runs again.
    if (!component || !component->running || component->IsDoomed()) continue;
    Log::Guard([&] { (component->*hook)(); });
    // A component whose flag is set after the call leaves this list for good. The exchange resets
    // the flag, so that it does not affect the component's other lists.
    if (std::exchange(component->lastHookWasUnused, false)) entry = nullptr;
  }
  std::erase_if(components, [](const Ref<Component>& entry) { return !entry; });
}

// Works in two passes, so that all roots are switched off before the first component is ended. A
// root may vanish in between, hence the second check.
void World::EndAll(const std::vector<Ref<SceneObject>>& roots) {
  for (const Ref<SceneObject>& root : roots) {
    if (root) root->SetActive(false);
  }
  for (const Ref<SceneObject>& root : roots) {
    if (!root) continue;
    for (Component* component : root->FindInChildren<Component>()) component->End();
  }
}

// Collects the components up front, as hooks may change the tree and Visit does not allow that
// during a walk.
std::vector<Ref<Component>> World::RunningComponents() {
  std::vector<Ref<Component>> running;
  for (SceneObject* container : {scene.get(), kept.get()}) {
    for (Component* component : container->FindInChildren<Component>()) {
      if (component->running) running.emplace_back(component);
    }
  }
  return running;
}
