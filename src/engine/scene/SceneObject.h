#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Component;

/// A named place in the scene's tree that carries components. Find… functions answer null when
/// there is nothing; Get… functions throw. `T` may be a component class or an interface.
class SceneObject final : public Tracked {
 public:
  /// Makes an empty, active object under `parent`, or at the top of the scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  /// Changes whenever any object or component is added, moved in the tree, switched or destroyed.
  static std::uint64_t TreeRevision();

  ~SceneObject() override;

  /// Null at the top of the scene.
  SceneObject* Parent() const { return parent && !parent->isContainer ? parent : nullptr; }
  const std::vector<SceneObject*>& Children() const { return children; }
  SceneObject* FindChild(std::string_view childName) const;

  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;

  /// The names from the top of the scene down to this object: "Canvas/Pause/Resume".
  std::string Path() const;

  enum class Keep { WorldPose, LocalPose };
  /// Makes this the last child of `newParent`; null is the top of the scene.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and everything above it are switched on.
  bool IsActive() const { return active; }
  void SetActive(bool on);

  /// Moves the object to the top and lets it survive scene changes.
  void KeepAcrossScenes();

  /// Destroys the object at the end of the frame. Until then it gets no hooks but the closing ones.
  void Destroy();
  bool IsDoomed() const { return doomed; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// On an active object, OnCreate and OnEnable run before this returns; when OnCreate throws, the
  /// exception reaches the caller.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* FindComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetComponent() const {
    T* found = FindComponent<T>();
    if (!found) FailOnMissing(typeid(T));
    return *found;
  }

  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> all;
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }

  /// On this object or the nearest one above it.
  template <class T>
  T* FindInParents() const {
    T* found = FindComponent<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }

  /// On this object and all below it, active or not, parents before children.
  template <class T>
  std::vector<T*> FindInChildren() {
    std::vector<T*> all;
    Visit([&](const SceneObject& object) {
      for (T* found : object.FindComponents<T>()) all.push_back(found);
    });
    return all;
  }

  /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (SceneObject* child : children) child->Visit(visit);
  }

  std::string name;
  std::string tag;
  Transform transform{*this};

 private:
  friend class ObjectBuilder;
  friend class World;

  explicit SceneObject(std::string name);

  static void NoteTreeChange();
  [[noreturn]] void FailOnMissing(const std::type_info& type) const;

  /// Adds a child that stays without effect until RefreshActivity.
  SceneObject& AddDormantChild(std::string childName);
  Component& AddDormantComponent(std::unique_ptr<Component> component);
  void Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Ref<Component>>& affected);

  SceneObject* parent = nullptr;
  /// Owned.
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  /// Set on the invisible objects that hold a scene's top objects.
  bool isContainer = false;
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;

  friend class Component;
  friend SceneObject* FindByPath(std::string_view path, SceneObject& from);
};
