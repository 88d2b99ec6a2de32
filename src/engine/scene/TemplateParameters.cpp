/*
 * Fills in a template's parameters on a copy of its node tree. ApplyParameters lays the given
 * values over the defaults, then Substitution walks the object, rewriting keys and text and
 * rebuilding each list of children, since one placeholder may yield no node, one or several.
 * Inserted values are taken as they stand, without substitution inside them.
 */
#include "engine/scene/TemplateParameters.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kSpliceSuffix = "...";

class Substitution {
 public:
  explicit Substitution(Node values) : values(std::move(values)) {}

  void Apply(Node& node) const {
    Interpolate(node.key, node);
    Interpolate(node.text, node);

    std::vector<Node> written = std::move(node.children);
    node.children.clear();
    for (Node& child : written) {
      if (IsPlaceholder(child)) {
        Insert(child, node);
      } else {
        Apply(node.children.emplace_back(std::move(child)));
      }
    }
  }

 private:
  // Tells a placeholder for a whole node, such as "$speed", from text with values inside it, such
  // as "${speed}", which Interpolate handles.
  static bool IsPlaceholder(const Node& node) {
    return node.kind == Node::Kind::Plain && node.text.starts_with('$') &&
           !node.text.starts_with("${");
  }

  const Node& Value(std::string_view name, const Node& usedAt) const {
    const Node* value = values.Find(name);
    if (!value) usedAt.Fail(fmt::format("unknown parameter '{}'", name));
    return *value;
  }

  void Insert(const Node& placeholder, Node& parent) const {
    std::string_view name = std::string_view(placeholder.text).substr(1);
    // With items [a, b], the list [x, $items..., y] becomes [x, a, b, y]. In a map the dots are
    // not cut off and count as part of the name.
    if (parent.kind == Node::Kind::List && name.ends_with(kSpliceSuffix)) {
      name.remove_suffix(kSpliceSuffix.size());
      for (const Node& item : Value(name, placeholder).Items()) parent.children.push_back(item);
      return;
    }

    // A parameter without a value leaves the field out, so that it keeps its default.
    const Node& value = Value(name, placeholder);
    if (value.IsNull() && parent.kind == Node::Kind::Map) return;
    Node& inserted = parent.children.emplace_back(value);
    // The copied value carries the parameter's own key, which has to give way to the key of the
    // field it fills.
    inserted.key = placeholder.key;
    Interpolate(inserted.key, placeholder);
  }

  void Interpolate(std::string& text, const Node& usedAt) const {
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
      const size_t close = text.find('}', open);
      if (close == std::string::npos) usedAt.Fail("'${' without '}'");
      const std::string& value = Value(text.substr(open + 2, close - open - 2), usedAt).Scalar();
      text.replace(open, close - open + 1, value);
      // Continues behind the inserted value, so a "${" within it is left alone and cannot cause an
      // endless loop. For "a${n}b" with n = "xyz", open is 1 and close is 4; the text becomes
      // "axyzb" and the search resumes at 4.
      open += value.size();
    }
  }

  Node values;
};

}  // namespace

Node ApplyParameters(const Node& templateFile, const Node& with) {
  const Node* defaults = templateFile.Find("parameters");
  Node values = defaults ? *defaults : Node();
  for (const Node& given : with.Members()) {
    // The defaults double as the list of permitted names, so a parameter has to be listed there
    // even if it has no value.
    if (!values.Find(given.key)) given.Fail("the template has no such parameter");
    values.Set(given);
  }

  Node object = templateFile;
  std::erase_if(object.children, [](const Node& member) { return member.key == "parameters"; });
  Substitution(std::move(values)).Apply(object);
  return object;
}
