/*
 * Converts between nodes and C++ values, and runs a type's description of its fields for three
 * purposes. Load, Show and Bind each prepare a Fields object differently and pass it to the same
 * Describer: to fill the fields from a map, to write them into one, or to find a single operation
 * by name. ReadValue and ShowValue do the work for one value, and input that does not fit ends in
 * Node::Fail, which points at the node concerned.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneObject.h"

namespace {

template <class T>
T Expect(const std::optional<T>& value, const Node& node, std::string_view kind) {
  if (!value) node.Fail(fmt::format("'{}' is not {}", node.text, kind));
  return *value;
}

template <class T>
T ReadFinite(const Node& node) {
  std::optional<T> number = ParseNumber<T>(node.Scalar());
  // Refuses "nan" and "inf" should the parser accept them; whole numbers always pass.
  if (number && !std::isfinite(*number)) number.reset();
  return Expect(number, node, std::is_integral_v<T> ? "a whole number" : "a number");
}

template <int Count>
glm::vec<Count, float> ReadVector(const Node& node) {
  // Checked before the loop, which indexes the children without a test of its own.
  if (node.Items().size() != Count) node.Fail(fmt::format("expected {} numbers", Count));
  glm::vec<Count, float> vector;
  for (int i = 0; i < Count; ++i) vector[i] = ReadFinite<float>(node.children[i]);
  return vector;
}

template <class T>
void ShowPlain(T value, Node& node) {
  // Infinity and NaN are marked as text, since ReadFinite would not take them back as numbers.
  node.kind = std::isfinite(value) ? Node::Kind::Plain : Node::Kind::Text;
  node.text = fmt::format("{}", value);
}

template <int Count>
void ShowVector(const glm::vec<Count, float>& vector, Node& node) {
  node.kind = Node::Kind::List;
  for (int i = 0; i < Count; ++i) ShowPlain(vector[i], node.Add());
}

/// The assets of the data file, or else the children of the object, that `parent` names.
std::vector<std::string> NamesIn(const Node& parent, SceneObject* holder) {
  std::vector<std::string> names;
  // A leading slash always means a scene object. Otherwise a data file of that name is preferred,
  // and the scene is searched only when there is none.
  const bool mayBeFile = !parent.text.starts_with('/');
  if (const Node* file = mayBeFile ? AssetFiles::FindDataFile(Trim(parent.text, "/")) : nullptr) {
    for (const Node& asset : file->Members()) names.push_back(asset.key);
  } else {
    for (const SceneObject* child : ResolvePath(parent, holder).Children())
      names.push_back(child->name);
  }
  return names;
}

}  // namespace

void ReadValue(const Node& node, bool& value, SceneObject*) {
  value = Expect(ParseBool(node.Scalar()), node, "true or false");
}
void ReadValue(const Node& node, int& value, SceneObject*) {
  value = ReadFinite<int>(node);
}
void ReadValue(const Node& node, std::int64_t& value, SceneObject*) {
  value = ReadFinite<std::int64_t>(node);
}
void ReadValue(const Node& node, float& value, SceneObject*) {
  value = ReadFinite<float>(node);
}
void ReadValue(const Node& node, double& value, SceneObject*) {
  value = ReadFinite<double>(node);
}
void ReadValue(const Node& node, std::string& value, SceneObject*) {
  value = node.Scalar();
}
void ReadValue(const Node& node, Vec2& value, SceneObject*) {
  value = ReadVector<2>(node);
}
void ReadValue(const Node& node, Vec3& value, SceneObject*) {
  value = ReadVector<3>(node);
}
void ReadValue(const Node& node, Vec4& value, SceneObject*) {
  value = ReadVector<4>(node);
}
void ReadValue(const Node& node, Quat& value, SceneObject*) {
  // Rotations are written as three Euler angles, not as the four numbers of the quaternion.
  value = FromEuler(ReadVector<3>(node));
}
void ReadValue(const Node& node, Color& value, SceneObject*) {
  value = Expect(Color::FromHtml(node.Scalar()), node, "a colour");
}
void ReadValue(const Node& node, Area& value, SceneObject*) {
  // Takes exactly four numbers and hands them to Area in the order of the file.
  const Vec4 numbers = ReadVector<4>(node);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ShowValue(bool value, Node& node) {
  ShowPlain(value, node);
}
void ShowValue(int value, Node& node) {
  ShowPlain(value, node);
}
void ShowValue(std::int64_t value, Node& node) {
  ShowPlain(value, node);
}
void ShowValue(float value, Node& node) {
  ShowPlain(value, node);
}
void ShowValue(double value, Node& node) {
  ShowPlain(value, node);
}
void ShowValue(const std::string& value, Node& node) {
  node.kind = Node::Kind::Text;
  node.text = value;
}
void ShowValue(const Vec2& value, Node& node) {
  ShowVector(value, node);
}
void ShowValue(const Vec3& value, Node& node) {
  ShowVector(value, node);
}
void ShowValue(const Vec4& value, Node& node) {
  ShowVector(value, node);
}
void ShowValue(const Quat& value, Node& node) {
  // The angles may differ from those in the file and still describe the same rotation.
  ShowVector(ToEuler(value), node);
}
void ShowValue(const Color& value, Node& node) {
  ShowValue("#" + value.HexRgba(), node);
}
void ShowValue(const Area& value, Node& node) {
  // Four numbers in one list: the two of Min() and then the two of Size(), not two corners.
  ShowVector(Vec4(value.Min(), value.Size()), node);
}

size_t ReadChoice(const Node& node, const std::vector<std::string>& names) {
  // The match is exact, including case. The result is the position in `names`: "green" in {"red",
  // "green"} gives 1.
  const auto found = std::ranges::find(names, node.Scalar());
  if (found == names.end()) {
    node.Fail(fmt::format("'{}' is not one of {}", node.text, Join(names, ", ")));
  }
  return found - names.begin();
}

std::vector<Node> ListItems(const Node& node, SceneObject* holder) {
  // Only a scalar that ends in '*' is expanded; any other node must be a list already.
  if (!node.IsScalar() || !node.text.ends_with('*')) return node.Items();

  Node parent = node;
  parent.text.pop_back();
  Node list = node;
  // Each item gets the key of the original node. A parent without assets or children gives an
  // empty list.
  for (const std::string& name : NamesIn(parent, holder)) {
    list.Add(node.key, Node::Kind::Text, parent.text + name);
  }
  return list.children;
}

void Fields::Load(const Node& map, SceneObject* holder, const Describer& describe) {
  Fields fields;
  fields.holder = holder;
  // Points into `map`, which must therefore outlive the call to `describe`.
  for (const Node& member : map.Members()) fields.unread.push_back(&member);
  describe(fields);
  // What no field has taken is most likely misspelt, so it is an error. The check can only come
  // after `describe`, when the known fields have already been set.
  if (!fields.unread.empty()) fields.unread.front()->Fail("unknown field");
}

void Fields::Show(Node& map, const Describer& describe) {
  // Set up front, so that a type without fields still shows as a map.
  map.kind = Node::Kind::Map;
  Fields fields;
  fields.shown = &map;
  describe(fields);
}

Fields::Call Fields::Bind(const Node& binding, std::string_view name, bool eventHasValue,
                          SceneObject* holder, const Describer& describe) {
  Fields fields;
  fields.holder = holder;
  fields.binding = &binding;
  // The description offers its operations one after another, and this name selects the one to
  // bind. `unread` stays empty here, so Take finds nothing for ordinary fields.
  fields.operationName = name;
  fields.eventHasValue = eventHasValue;
  describe(fields);
  // Empty when no operation has that name; Bindings::Read relies on this to report it.
  return fields.call;
}

const Node* Fields::Take(std::string_view name) {
  const auto found = std::ranges::find(unread, name, &Node::key);
  if (found == unread.end()) return nullptr;
  const Node* node = *found;
  // Taken members leave the list, so Load can tell what is left over, and a second request for the
  // same name does not get the same node.
  unread.erase(found);
  return node;
}

const Node* Fields::GivenValue() const {
  // Needs `binding`, which only Bind sets. A 'with' in the file takes precedence over the event's
  // value; null tells the caller that there is none and that the event will supply one.
  const Node* with = binding->Find("with");
  if (!with && !eventHasValue) binding->Fail("this operation needs a value: add 'with'");
  return with;
}
