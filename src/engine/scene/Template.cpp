/*
 * Turns object plans into trees of objects, for template copies and for whole scenes. Instantiate
 * attaches a dormant copy, fills it, lets the caller prepare it and finally refreshes its
 * activity, which sets off the hooks. BuildScene fills a separate container and leaves it inactive
 * for World to switch on.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

/// Makes all objects and components of a plan first and reads their fields afterwards, so that a
/// reference may point anywhere in it.
class ObjectBuilder {
 public:
  static void Build(const ObjectPlan& plan, SceneObject& object) {
    ObjectBuilder builder;
    builder.Create(plan, object);
    for (const auto& [component, fields] : builder.unfilled) {
      Fields::Load(*fields, &component->Object(), [target = component](Fields& field) {
        field("enabled", target->enabled);
        target->Describe(field);
      });
    }
  }

  static SceneObject& Instantiate(const ObjectPlan& plan, SceneObject& parent,
                                  const std::function<void(SceneObject&)>& prepare) {
    // The parent's list already holds the copy, but this pointer deletes it if a later step
    // throws, and its destructor then detaches it. On success, release leaves the parent as the
    // owner.
    std::unique_ptr<SceneObject> copy(&parent.AddDormantChild(plan.name));
    Build(plan, *copy);
    // Create sets the switch of children only, so the root's is set here, before `prepare` may
    // override it.
    copy->activeSelf = plan.active;
    if (prepare) prepare(*copy);
    copy->RefreshActivity();
    return *copy.release();
  }

 private:
  void Create(const ObjectPlan& plan, SceneObject& object) {
    object.tag = plan.tag;
    object.transform.SetLocalPosition(plan.position);
    object.transform.SetLocalRotation(plan.rotation);
    object.transform.SetLocalScale(plan.scale);
    for (const Node& fields : plan.components) {
      // Keeps a pointer into the plan, which must therefore outlive the build.
      unfilled.emplace_back(
          &object.AddDormantComponent(Registry::CreateFor<Component>(fields, "component")),
          &fields);
    }
    for (const ObjectPlan& childPlan : plan.children) {
      SceneObject& child = object.AddDormantChild(childPlan.name);
      // Written directly, as SetActive would refresh activity before the fields are read.
      child.activeSelf = childPlan.active;
      Create(childPlan, child);
    }
  }

  std::vector<std::pair<Component*, const Node*>> unfilled;
};

std::shared_ptr<Template> Template::Load(const std::string& name) {
  return std::make_shared<Template>(ObjectPlan::OfTemplate(name));
}

SceneObject& Template::Instantiate(SceneObject* parent,
                                   const std::function<void(SceneObject&)>& prepare) const {
  return ObjectBuilder::Instantiate(plan, parent ? *parent : World::Get().Scene(), prepare);
}

std::unique_ptr<SceneObject> BuildScene(const ObjectPlan& scene) {
  std::unique_ptr<SceneObject> container = World::MakeContainer();
  ObjectBuilder::Build(scene, *container);
  return container;
}
