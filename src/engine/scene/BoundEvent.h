#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

/// The operations that a scene file has bound to one event.
class Bindings {
 public:
  void Read(const Node& list, SceneObject* holder, bool eventHasValue);
  void Show(Node& node) const;

  /// Skips targets that are gone; an exception is logged and the next operation still runs.
  void Call(const Node& eventValue) const;
  bool IsEmpty() const { return bindings.empty(); }

 private:
  struct Binding {
    Ref<Tracked> target;
    Fields::Call call;
    std::string description;
  };

  std::vector<Binding> bindings;
};

/// An event that is also a field: a scene file lists operations, which run before the handlers that
/// code has subscribed. They are offered the event's first argument.
template <class... Args>
class BoundEvent : public Event<Args...> {
 public:
  void Raise(Args... args) const {
    if (!bindings.IsEmpty()) bindings.Call(FirstAsNode(args...));
    Event<Args...>::Raise(args...);
  }

  friend void ReadValue(const Node& node, BoundEvent& event, SceneObject* holder) {
    event.bindings.Read(node, holder, sizeof...(Args) > 0);
  }
  friend void ShowValue(const BoundEvent& event, Node& node) { event.bindings.Show(node); }

 private:
  static Node FirstAsNode() { return {}; }
  static Node FirstAsNode(const auto& first, const auto&...) {
    Node node;
    ShowValue(first, node);
    return node;
  }

  Bindings bindings;
};
