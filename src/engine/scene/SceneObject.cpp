/*
 * Builds, rearranges and tears down the tree of scene objects, and keeps each object's effective
 * activity in step with its own switch and those above it. Objects and components are first
 * attached dormant; RefreshActivity then settles the flags of the whole subtree and only
 * afterwards runs component hooks. Detach and RefreshActivity both bump one shared counter, by
 * which a caller can tell that an earlier search may be out of date. Destroy only marks a subtree
 * and queues it with World.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace {

std::uint64_t treeRevision = 1;

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : World::Get().Scene()).AddDormantChild(std::move(name));
  object.RefreshActivity();
  return object;
}

std::uint64_t SceneObject::TreeRevision() {
  return treeRevision;
}

void SceneObject::NoteTreeChange() {
  ++treeRevision;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Deleting a child runs Detach, which removes it from this list; that is what lets the loop end.
// Components are freed while this object is still linked to its parent.
SceneObject::~SceneObject() {
  while (!children.empty()) delete children.back();
  components.clear();
  Detach();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &SceneObject::name);
  return found == children.end() ? nullptr : *found;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
  return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  // Climbing to the object's own root means that null leaves a kept object among the kept ones
  // instead of moving it into the active scene.
  if (!newParent) newParent = &World::Get().ContainerOf(*this);
  // Covers the object itself and everything below it, since either would close a cycle in the
  // tree.
  if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own parent");

  // The world pose is computed through the parent, so it has to be read before Detach. Only
  // position and rotation are restored; the local scale stays, so the size in the world may
  // change.
  const Vec3 position = transform.Position();
  const Quat rotation = transform.Rotation();
  Detach();
  parent = newParent;
  parent->children.push_back(this);
  transform.Invalidate();
  if (keep == Keep::WorldPose) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  RefreshActivity();
}

void SceneObject::SetActive(bool on) {
  if (activeSelf == on) return;
  activeSelf = on;
  RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
  SetParent(&World::Get().Kept());
}

void SceneObject::Destroy() {
  if (doomed) return;
  // Marking the whole subtree makes a later Destroy on anything below return early.
  Visit([](SceneObject& object) { object.doomed = true; });
  World::Get().DestroyLater(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = AddDormantComponent(std::move(component));
  added.Create();
  added.Refresh();
  return added;
}

void SceneObject::FailOnMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("'{}' has no {}", Path(), NameOfType(type)));
}

SceneObject& SceneObject::AddDormantChild(std::string childName) {
  SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
  child.parent = this;
  // A child added to a doomed object goes down with it, so it must count as doomed from the start.
  child.doomed = doomed;
  return child;
}

Component& SceneObject::AddDormantComponent(std::unique_ptr<Component> component) {
  component->object = this;
  return *components.emplace_back(std::move(component));
}

void SceneObject::Detach() {
  if (parent) std::erase(parent->children, this);
  parent = nullptr;
  NoteTreeChange();
}

void SceneObject::RefreshActivity() {
  // All switches are settled before the first hook runs, since hooks may change the tree.
  std::vector<Ref<Component>> affected;
  PropagateActivity(affected);
  NoteTreeChange();
  // A hook may destroy a component that is still waiting here, hence the Ref and the check.
  for (const Ref<Component>& component : affected) {
    if (!component) continue;
    Log::Guard([&] { component->Create(); });
    component->Refresh();
  }
}

// Stops where the effective state stays the same, as nothing below can change then. With A over B
// over C and B switched off, switching A off flips A, finds B already inactive and never reaches
// C. An object that is no container must have a parent here.
void SceneObject::PropagateActivity(std::vector<Ref<Component>>& affected) {
  const bool shouldBeActive = activeSelf && (isContainer || parent->active);
  if (active == shouldBeActive) return;
  active = shouldBeActive;
  for (const auto& component : components) {
    if (!active) component->StopRoutines();
    affected.emplace_back(component.get());
  }
  for (SceneObject* child : children) child->PropagateActivity(affected);
}
