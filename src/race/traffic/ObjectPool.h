/*
 * Builds a stock of scene objects up front and lends them out without recording who holds one: an
 * object's active flag is the whole bookkeeping. A caller takes a free element and activates it;
 * returning it switches it off and moves it to its parent's origin, which makes it free again.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Copies of templates that carry a `T`, kept for reuse. An inactive one is free.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;

  ObjectPool(const Asset<Template>& prefab, int count, SceneObject* container)
      : ObjectPool(std::vector{prefab}, count, container) {}

  /// Each copy is of a template picked at random.
  ObjectPool(std::vector<Asset<Template>> prefabs, int count, SceneObject* container)
      : prefabs(std::move(prefabs)), container(container) {
    // Picks anew for each copy, as CreateObject copies whatever template was picked last.
    for (int i = 0; i < count; ++i) {
      SetRandomPrefab();
      CreateObject(false);
    }
  }

  void SetRandomPrefab() { prefab = Random::Pick(prefabs); }

  T& CreateObject(bool active) {
    SceneObject& copy =
        prefab->Instantiate(container.Get(), [&](SceneObject& made) { made.SetActive(active); });
    return *pool.emplace_back(&copy.GetComponent<T>());
  }

  /// The first free element, or null.
  T* HasFreeElement() const {
    // Does not reserve the element: until the caller activates it, the next call finds the same
    // one.
    const auto found = std::ranges::find_if(pool, IsFree);
    return found == pool.end() ? nullptr : found->Get();
  }

  const std::vector<Ref<T>>& GetAllElements() const { return pool; }

  std::vector<Ref<T>> GetAllFreeElements() const {
    // A copy of the list, so it keeps its elements even when the caller activates them while
    // walking it.
    std::vector<Ref<T>> free;
    std::ranges::copy_if(pool, std::back_inserter(free), IsFree);
    return free;
  }

  bool PoolContains(const T& element) const {
    return std::ranges::count(pool, &element, &Ref<T>::Get) > 0;
  }

  static void ReturnObject(T& element) {
    element.Object().SetActive(false);
    element.GetTransform().SetLocalPosition(Vec3(0));
  }

  void ReturnAllObjectsToPool() const {
    for (const Ref<T>& element : pool) ReturnObject(*element);
  }

  bool TryReturnObjectToPool(T& element) const {
    if (!PoolContains(element)) return false;
    ReturnObject(element);
    return true;
  }

  bool RemoveObjectFromPool(T& element, bool destroy) {
    // Without `destroy` the object lives on, inactive and no longer known to the pool.
    if (std::erase(pool, &element) == 0) return false;
    element.Object().SetActive(false);
    if (destroy) element.Object().Destroy();
    return true;
  }

  bool AddUniqueObjectToPool(T& element, bool activate) {
    // A duplicate would be listed, and so returned and counted, twice.
    if (PoolContains(element)) return false;
    element.Object().SetActive(activate);
    pool.emplace_back(&element);
    // Without a container the object keeps its parent and its place.
    if (container) {
      element.Object().SetParent(container.Get());
      element.GetTransform().SetLocalPosition(Vec3(0));
    }
    return true;
  }

 private:
  static bool IsFree(const Ref<T>& element) { return !element->Object().IsActive(); }

  Asset<Template> prefab;
  std::vector<Asset<Template>> prefabs;
  std::vector<Ref<T>> pool;
  Ref<SceneObject> container;
};
