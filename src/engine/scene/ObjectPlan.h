#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

/// An object as a file describes it, with templates, models and overrides worked in.
struct ObjectPlan {
  /// Turns the name behind a "model" key into a plan.
  using ModelImporter = std::function<ObjectPlan(const std::string& name)>;
  static void SetModelImporter(ModelImporter importer);

  /// A plan whose children are the objects of a scene file's list.
  static ObjectPlan OfScene(const Node& objects);
  static ObjectPlan OfTemplate(const std::string& name);

  std::string name;
  std::string tag;
  bool active = true;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  /// Maps of fields, each with the component's type as its key.
  std::vector<Node> components;
  std::vector<ObjectPlan> children;
};
