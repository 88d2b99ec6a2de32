/*
 * Works a file's object descriptions into a tree of plans before any scene object is made. Expand
 * first gets a base plan from a template or model, then merges the object's own members over it in
 * file order. Templates are expanded by the same functions, so they can nest, and the depth passed
 * along bounds that nesting.
 */
#include "engine/scene/ObjectPlan.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TemplateParameters.h"

namespace {

constexpr int kDeepestNesting = 32;

// While this is empty, calling it throws std::bad_function_call, which BaseOf reports at the
// "model" field.
ObjectPlan::ModelImporter modelImporter;

ObjectPlan Expand(const Node& object, int depth);

ObjectPlan ExpandTemplate(const std::string& name, const Node& with, int depth) {
  std::string path = fmt::format("templates/{}.yaml", name);
  const std::string resource = fmt::format("resources/{}.yaml", name);
  // A file in templates wins over one in resources. If neither exists, the path stays in
  // templates.
  if (!AssetFiles::Find(path) && AssetFiles::Find(resource)) path = resource;

  ObjectPlan plan = Expand(ApplyParameters(AssetFiles::ReadYaml(path), with), depth + 1);
  if (plan.name.empty()) plan.name = Resources::BaseName(name);
  return plan;
}

/// What the object starts from: its template, its model, or nothing.
ObjectPlan BaseOf(const Node& object, int depth) {
  const Node* templateName = object.Find("template");
  const Node* model = object.Find("model");
  const Node* with = object.Find("with");
  if (templateName && model) model->Fail("an object has a template or a model, not both");
  if (with && !templateName) with->Fail("only a template takes parameters");
  if (!templateName && !model) return {};

  const Node& source = templateName ? *templateName : *model;
  const std::string& name = source.Scalar();
  // The depth grows with each template inside a template, not with each level of children, so a
  // deep hierarchy does not use it up.
  if (depth > kDeepestNesting) source.Fail("the template contains itself");
  try {
    return model ? modelImporter(name) : ExpandTemplate(name, with ? *with : Node(), depth);
  } catch (const std::exception& error) {
    // Every enclosing template use adds its own place in front, so the message shows the chain
    // down to the fault.
    source.Fail(error.what());
  }
}

void MergeComponent(ObjectPlan& plan, const Node& component) {
  const auto existing = std::ranges::find(plan.components, component.key, &Node::key);
  if (component.text == "~remove") {
    if (existing == plan.components.end()) component.Fail("there is no such component to remove");
    plan.components.erase(existing);
  } else if (existing == plan.components.end()) {
    plan.components.push_back(component);
  } else {
    // Merging goes one level deep: {speed: 5} over {speed: 1, size: 2} gives speed 5 and size 2,
    // but a field that is itself a map is replaced whole.
    for (const Node& field : component.Members()) existing->Set(field);
  }
}

void AddChildren(ObjectPlan& plan, const Node& children, int depth) {
  for (const Node& node : children.Items()) {
    ObjectPlan child = Expand(node, depth);
    if (child.name.empty() || Contains(child.name, "/")) {
      node.Fail("an object needs a name without slashes");
    }
    // The children that came from the base are in this list too, so listing an inherited name
    // again fails; such a child is changed through "override".
    if (std::ranges::count(plan.children, child.name, &ObjectPlan::name) > 0) {
      node.Fail(fmt::format("'{}' is the name of a sibling", child.name));
    }
    plan.children.push_back(std::move(child));
  }
}

void Collect(ObjectPlan& parent, const std::string& name, bool atAnyDepth,
             std::vector<ObjectPlan*>& found) {
  for (ObjectPlan& child : parent.children) {
    if (child.name == name) found.push_back(&child);
    if (atAnyDepth) Collect(child, name, true, found);
  }
}

// An empty step lets the next name match at any depth: "Arm//Hand" takes the direct child Arm,
// then a Hand anywhere below it. Each name must match exactly one object, so an override cannot
// hit the wrong one of two.
ObjectPlan& OverrideTarget(ObjectPlan& plan, const Node& entry) {
  ObjectPlan* at = &plan;
  bool atAnyDepth = false;
  for (const std::string& step : Split(entry.key, '/')) {
    if (!step.empty()) {
      std::vector<ObjectPlan*> found;
      Collect(*at, step, atAnyDepth, found);
      if (found.size() != 1) entry.Fail(fmt::format("{} objects named '{}'", found.size(), step));
      at = found.front();
    }
    atAnyDepth = step.empty();
  }
  return *at;
}

void Merge(ObjectPlan& plan, const Node& object, int depth);

void MergeMember(ObjectPlan& plan, const Node& member, int depth) {
  const std::string& key = member.key;
  // Only members that are present get read, so whatever the file leaves out keeps the value from
  // the base.
  if (key == "name") return ReadValue(member, plan.name, nullptr);
  if (key == "tag") return ReadValue(member, plan.tag, nullptr);
  if (key == "active") return ReadValue(member, plan.active, nullptr);
  if (key == "position") return ReadValue(member, plan.position, nullptr);
  if (key == "rotation") return ReadValue(member, plan.rotation, nullptr);
  if (key == "scale") return ReadValue(member, plan.scale, nullptr);
  if (key == "children") return AddChildren(plan, member, depth);

  if (key == "components") {
    for (const Node& component : member.Members()) MergeComponent(plan, component);
  } else if (key == "override") {
    // An entry is merged like an object, so it can add children, change components or hold
    // overrides of its own. As members apply in file order, it sees only children that are already
    // in the plan.
    for (const Node& entry : member.Members()) Merge(OverrideTarget(plan, entry), entry, depth);
  } else {
    member.Fail("unknown field");
  }
}

void Merge(ObjectPlan& plan, const Node& object, int depth) {
  for (const Node& member : object.Members()) MergeMember(plan, member, depth);
}

ObjectPlan Expand(const Node& object, int depth) {
  ObjectPlan plan = BaseOf(object, depth);
  for (const Node& member : object.Members()) {
    // These keys were used up by BaseOf. An override entry does not pass through here, so in it
    // they are unknown fields.
    const bool isBase = member.key == "template" || member.key == "model" || member.key == "with";
    if (!isBase) MergeMember(plan, member, depth);
  }
  return plan;
}

}  // namespace

void ObjectPlan::SetModelImporter(ModelImporter importer) {
  modelImporter = std::move(importer);
}

ObjectPlan ObjectPlan::OfScene(const Node& objects) {
  ObjectPlan scene;
  AddChildren(scene, objects, 0);
  return scene;
}

ObjectPlan ObjectPlan::OfTemplate(const std::string& name) {
  return ExpandTemplate(name, Node(), 0);
}
