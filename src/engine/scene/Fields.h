#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

class Fields;
class SceneObject;

// A type can be a field when it has these two functions; add overloads beside a new type:
//   void ReadValue(const Node& node, T& value, SceneObject* holder);
//   void ShowValue(const T& value, Node& node);
// `holder` is the object from which paths start; it is null inside a named data asset.

void ReadValue(const Node& node, bool& value, SceneObject* holder);
void ReadValue(const Node& node, int& value, SceneObject* holder);
void ReadValue(const Node& node, std::int64_t& value, SceneObject* holder);
void ReadValue(const Node& node, float& value, SceneObject* holder);
void ReadValue(const Node& node, double& value, SceneObject* holder);
void ReadValue(const Node& node, std::string& value, SceneObject* holder);
void ReadValue(const Node& node, Vec2& value, SceneObject* holder);
void ReadValue(const Node& node, Vec3& value, SceneObject* holder);
void ReadValue(const Node& node, Vec4& value, SceneObject* holder);
void ReadValue(const Node& node, Quat& value, SceneObject* holder);
void ReadValue(const Node& node, Color& value, SceneObject* holder);
void ReadValue(const Node& node, Area& value, SceneObject* holder);

void ShowValue(bool value, Node& node);
void ShowValue(int value, Node& node);
void ShowValue(std::int64_t value, Node& node);
void ShowValue(float value, Node& node);
void ShowValue(double value, Node& node);
void ShowValue(const std::string& value, Node& node);
void ShowValue(const Vec2& value, Node& node);
void ShowValue(const Vec3& value, Node& node);
void ShowValue(const Vec4& value, Node& node);
void ShowValue(const Quat& value, Node& node);
void ShowValue(const Color& value, Node& node);
void ShowValue(const Area& value, Node& node);

/// The index of the node's text in `names`.
size_t ReadChoice(const Node& node, const std::vector<std::string>& names);

/// The node's items, with a "path/*" written out as one path per child.
std::vector<Node> ListItems(const Node& node, SceneObject* holder);

/// What a class passes its fields to, in its one Describe function. The same list serves loading,
/// checking, inspection and the binding of events.
class Fields {
 public:
  using Describer = std::function<void(Fields&)>;
  /// A bound operation; it is given the value of the event that calls it.
  using Call = std::function<void(const Node& eventValue)>;

  /// A setting, which a file may give.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (const Node* node = Take(name)) ReadValue(*node, value, holder);
    State(name, value);
  }

  /// Run-time state, for inspection only.
  template <class T>
  void State(std::string_view name, const T& value) {
    if (shown) ShowValue(value, shown->Add(name));
  }

  /// Something that an event in a file may call: `Operation("Close", [this] { Close(); })`, or with
  /// a value `Operation<bool>("Show", [this](bool on) { Show(on); })`.
  template <class Value = void, class Action>
  void Operation(std::string_view name, Action action) {
    if (!binding || name != operationName) return;
    if constexpr (std::is_void_v<Value>) {
      if (const Node* with = binding->Find("with")) with->Fail("this operation takes no value");
      call = [action](const Node&) { action(); };
    } else if (const Node* with = GivenValue()) {
      call = [action, value = Read<Value>(*with, holder)](const Node&) { action(value); };
    } else {
      call = [action](const Node& eventValue) { action(Read<Value>(eventValue)); };
    }
  }

  template <class T>
  static T Read(const Node& node, SceneObject* holder = nullptr) {
    T value{};
    ReadValue(node, value, holder);
    return value;
  }

  /// Sets the described fields from a map; a member that is no field is an error.
  static void Load(const Node& map, SceneObject* holder, const Describer& describe);

  /// Makes `map` a map of all settings and state.
  static void Show(Node& map, const Describer& describe);

  /// The described operation of that name with the binding's value; empty when there is none.
  static Call Bind(const Node& binding, std::string_view name, bool eventHasValue,
                   SceneObject* holder, const Describer& describe);

 private:
  Fields() = default;

  const Node* Take(std::string_view name);
  const Node* GivenValue() const;

  SceneObject* holder = nullptr;

  // Loading.
  std::vector<const Node*> unread;

  // Inspection.
  Node* shown = nullptr;

  // Binding.
  const Node* binding = nullptr;
  std::string_view operationName;
  bool eventHasValue = false;
  Call call;
};

/// Any class with a Describe function is read from a map of its fields.
template <class T>
concept Record = requires(T record, Fields& field) {
  record.Describe(field);
};

template <Record T>
void ReadValue(const Node& node, T& value, SceneObject* holder) {
  Fields::Load(node, holder, [&](Fields& field) { value.Describe(field); });
}

template <Record T>
void ShowValue(const T& value, Node& node) {
  Fields::Show(node, [&](Fields& field) { const_cast<T&>(value).Describe(field); });
}

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Node& node, E& value, SceneObject*) {
  value = static_cast<E>(ReadChoice(node, EnumNames<E>()));
}

template <class E>
requires std::is_enum_v<E>
void ShowValue(E value, Node& node) {
  ShowValue(EnumName(value), node);
}

template <class T>
void ReadValue(const Node& node, std::optional<T>& value, SceneObject* holder) {
  value.reset();
  if (!node.IsNull()) ReadValue(node, value.emplace(), holder);
}

template <class T>
void ShowValue(const std::optional<T>& value, Node& node) {
  if (value) ShowValue(*value, node);
}

template <class Items>
void ShowItems(const Items& items, Node& node) {
  node.kind = Node::Kind::List;
  for (const auto& item : items) ShowValue(item, node.Add());
}

template <class T>
void ReadValue(const Node& node, std::vector<T>& values, SceneObject* holder) {
  const std::vector<Node> items = ListItems(node, holder);
  values = std::vector<T>(items.size());
  for (size_t i = 0; i < items.size(); ++i) ReadValue(items[i], values[i], holder);
}

template <class T>
void ShowValue(const std::vector<T>& values, Node& node) {
  ShowItems(values, node);
}

template <class T, size_t Count>
void ReadValue(const Node& node, std::array<T, Count>& values, SceneObject* holder) {
  const std::vector<Node> items = ListItems(node, holder);
  if (items.size() != Count) node.Fail("expected " + std::to_string(Count) + " values");
  for (size_t i = 0; i < Count; ++i) ReadValue(items[i], values[i], holder);
}

template <class T, size_t Count>
void ShowValue(const std::array<T, Count>& values, Node& node) {
  ShowItems(values, node);
}

/// A standard map is written as a YAML map.
template <class T>
concept StandardMap = requires {
  typename T::mapped_type;
}
&&!Record<T>;

/// Reads the key of a map's member as a value.
template <class Key>
Key ReadKey(const Node& member, SceneObject* holder) {
  const Node key{Node::Kind::Text, member.key, member.key, {}, member.file, member.line};
  return Fields::Read<Key>(key, holder);
}

template <class Pairs>
void ShowPairs(const Pairs& pairs, Node& node) {
  node.kind = Node::Kind::Map;
  for (const auto& [key, value] : pairs) {
    Node name;
    ShowValue(key, name);
    ShowValue(value, node.Add(name.text));
  }
}

template <StandardMap Map>
void ReadValue(const Node& node, Map& map, SceneObject* holder) {
  map.clear();
  for (const Node& member : node.Members()) {
    ReadValue(member, map[ReadKey<typename Map::key_type>(member, holder)], holder);
  }
}

template <StandardMap Map>
void ShowValue(const Map& map, Node& node) {
  ShowPairs(map, node);
}
