#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

class Component;
class SceneObject;

/// Owns all objects and calls their hooks. Only the scene runtime itself uses it.
class World {
 public:
  static World& Get();

  /// An inactive holder for the top objects of a scene that is being built.
  static std::unique_ptr<SceneObject> MakeContainer();

  SceneObject& Scene() { return *scene; }
  SceneObject& Kept() { return *kept; }
  SceneObject& ContainerOf(SceneObject& object);

  void UnloadScene();
  void ActivateScene(std::unique_ptr<SceneObject> container);
  void Quit();

  void StartLater(Component& component);
  void DestroyLater(Component& component);
  void DestroyLater(SceneObject& object);

  void RunStarts();
  void RunPhysicsStep();
  void RunFrame();
  void RunLateFrame();
  void RunFocus(bool hasFocus);
  void RunDestruction();

 private:
  World();

  static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)());
  static void EndAll(const std::vector<Ref<SceneObject>>& roots);
  std::vector<Ref<Component>> RunningComponents();

  std::unique_ptr<SceneObject> scene;
  std::unique_ptr<SceneObject> kept;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> stepping;
  std::vector<Ref<Component>> framing;
  std::vector<Ref<Component>> lateFraming;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<SceneObject>> doomedObjects;
};
