#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ObjectPlan.h"

class SceneObject;

/// An object tree that code makes copies of; a field holds it as `Asset<Template>`.
class Template {
 public:
  static std::shared_ptr<Template> Load(const std::string& name);

  explicit Template(ObjectPlan plan) : plan(std::move(plan)) {}

  /// Makes a copy under `parent`, or at the top of the scene. `prepare` may place it, switch it off
  /// or set fields before any of its hooks run.
  SceneObject& Instantiate(SceneObject* parent = nullptr,
                           const std::function<void(SceneObject&)>& prepare = {}) const;

 private:
  ObjectPlan plan;
};

/// Builds a scene's objects in an inactive container.
std::unique_ptr<SceneObject> BuildScene(const ObjectPlan& scene);
