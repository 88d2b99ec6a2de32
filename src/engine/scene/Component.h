#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// One behaviour of a scene object. An exception out of a hook or routine is logged and the frame
/// goes on. Put REGISTER_TYPE beside a subclass to let scene files name it.
class Component : public Described, public Tracked {
 public:
  ~Component() override;

  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const { return object->transform; }

  // The other components of the same object.
  template <class T>
  T* FindComponent() const {
    return object->FindComponent<T>();
  }
  template <class T>
  T& GetComponent() const {
    return object->GetComponent<T>();
  }

  /// The component's own switch; "enabled" in a scene file.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }

  /// Removes the component at the end of the frame. Until then it gets no hooks but the closing
  /// ones.
  void Destroy();
  bool IsDoomed() const { return doomed || object->IsDoomed(); }

  /// Runs a routine's first step at once and the rest as it asks. It stops when the object is
  /// deactivated or the component destroyed, and does not start on an inactive object.
  RoutineHandle Start(Routine routine);
  void StopRoutines();

  /// Calls `action` after that much game time, also while the object is inactive.
  void CallAfter(std::string name, float seconds, std::function<void()> action);
  /// The same, again and again; the first call comes after `firstDelay`.
  void CallEvery(std::string name, float firstDelay, float seconds, std::function<void()> action);
  void CancelCalls(std::string_view name);

 protected:
  /// When the object first becomes active. All references are set, but their targets may not have
  /// had their own OnCreate yet.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  /// Only after an OnCreate. Objects that are destroyed together are all still there.
  virtual void OnDestroy() {}

  /// Subscribes until this component is destroyed.
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    subscriptions.push_back(event.Subscribe(std::move(handler)));
  }

  /// Subscribes until this component is disabled; for use in OnEnable.
  template <class... Args, class Handler>
  void ListenWhileEnabled(Event<Args...>& event, Handler handler) {
    subscriptionsWhileEnabled.push_back(event.Subscribe(std::move(handler)));
  }

  /// Makes this the one instance and keeps its object across scenes. When there already is one,
  /// destroys this object instead and answers false.
  template <class Self>
  bool BecomeLastingInstance(Ref<Self>& instance) {
    if (instance) {
      object->Destroy();
      return false;
    }
    instance = static_cast<Self*>(this);
    object->KeepAcrossScenes();
    return true;
  }

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class World;

  enum class Life { Dormant, Creating, Created, Ended };

  struct DelayedCall {
    std::string name;
    RoutineHandle routine;
  };

  // The recurring hooks. A component that does not override one is not called for it again.
  virtual void OnPhysicsStep() { lastHookWasUnused = true; }
  virtual void OnFrame() { lastHookWasUnused = true; }
  virtual void OnLateFrame() { lastHookWasUnused = true; }

  void Create();
  /// Runs OnEnable or OnDisable when the switches ask for it.
  void Refresh();
  void End();
  void Schedule(std::string name, Routine call);

  SceneObject* object = nullptr;
  Life life = Life::Dormant;
  bool enabled = true;
  /// Between OnEnable and OnDisable.
  bool running = false;
  bool started = false;
  bool doomed = false;
  bool lastHookWasUnused = false;
  std::vector<RoutineHandle> routines;
  std::vector<DelayedCall> delayedCalls;
  std::vector<Subscription> subscriptions;
  std::vector<Subscription> subscriptionsWhileEnabled;
};

template <class T>
void ReadValue(const Node& node, Ref<T>& value, SceneObject* holder) {
  value = nullptr;
  if (node.IsNull()) return;
  SceneObject& object = ResolvePath(node, holder);
  if constexpr (std::is_same_v<T, SceneObject>) {
    value = &object;
  } else {
    value = object.FindComponent<T>();
    if (!value) node.Fail("'" + object.Path() + "' has no " + NameOfType(typeid(T)));
  }
}

template <class T>
void ShowValue(const Ref<T>& value, Node& node) {
  if (!value) return;
  if constexpr (std::is_same_v<T, SceneObject>) {
    ShowValue(value->Path(), node);
  } else {
    ShowValue(dynamic_cast<const Component&>(*value).Object().Path(), node);
  }
}
