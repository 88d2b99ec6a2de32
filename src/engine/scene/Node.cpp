/*
 * Turns YAML text into a tree of Node values and gives checked access to it. The parser's events
 * drive a builder that keeps a stack of open containers and the member still waiting for its
 * value. Readers go through accessors that throw a DataError with file, line and key when the kind
 * does not fit.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

/// Builds nodes from the parser's events, which is faster and leaner than going through its tree.
class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string& name) {
    root.file = std::make_shared<const std::string>(name);
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Place(mark, Node::Kind::Null); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    Place(mark, Node::Kind::Null).Fail("aliases are not supported; use a template");
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t,
                const std::string& value) override {
    // The parser tags quoted text with "!", so a quoted "5" becomes Text and a bare 5 becomes
    // Plain.
    if (!ExpectsKey()) {
      Place(mark, tag == "!" ? Node::Kind::Text : Node::Kind::Plain).text = value;
      return;
    }
    // This must be asked before Add, or the new member would find itself. The failure waits until
    // the line is set, so that it points to the repetition.
    const bool isRepeated = open.back()->Find(value) != nullptr;
    member = &open.back()->Add(value);
    member->line = mark.line + 1;
    if (isRepeated) member->Fail("repeated key");
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    open.push_back(&Place(mark, Node::Kind::List));
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    open.push_back(&Place(mark, Node::Kind::Map));
  }
  void OnSequenceEnd() override { open.pop_back(); }
  void OnMapEnd() override { open.pop_back(); }

  Node root;

 private:
  bool ExpectsKey() const {
    return !open.empty() && open.back()->kind == Node::Kind::Map && !member;
  }

  // Finds the slot for the next value: the member whose key was just read, else the root or a new
  // list item. A member keeps the line of its key.
  Node& Place(const YAML::Mark& mark, Node::Kind kind) {
    if (ExpectsKey()) open.back()->Fail("a key must be a text");
    Node* node = std::exchange(member, nullptr);
    if (!node) {
      node = open.empty() ? &root : &open.back()->Add(open.back()->key);
      node->line = mark.line + 1;
    }
    node->kind = kind;
    return *node;
  }

  // The pointers stay valid because only the innermost container grows: a parent gets its next
  // child after the one before it has been closed.
  std::vector<Node*> open;
  /// The member whose key has been read and whose value comes next.
  Node* member = nullptr;
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
  std::istringstream stream(yaml);
  TreeBuilder builder(file);
  try {
    // Only the first document is read. If there is none, the root stays null.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return std::move(builder.root);
}

const std::string& Node::Scalar() const {
  if (!IsScalar()) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::Items() const {
  if (kind != Kind::List && !IsNull()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Members() const {
  if (kind != Kind::Map && !IsNull()) Fail("expected a map of fields");
  return children;
}

// The result points into `children`, so adding to this node may invalidate it.
const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(Members(), name, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

// The child takes over this node's file and line, so that nodes added later can still report a
// place.
Node& Node::Add(std::string_view name, Kind childKind, std::string childText) {
  return children.emplace_back(
      Node{childKind, std::string(name), std::move(childText), {}, file, line});
}

// A replaced member keeps its position in the order, and a node of another kind becomes a map.
void Node::Set(const Node& member) {
  kind = Kind::Map;
  const auto found = std::ranges::find(children, member.key, &Node::key);
  if (found == children.end()) {
    children.push_back(member);
  } else {
    *found = member;
  }
}

void Node::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "(no file)", line, key,
                              key.empty() ? "" : ": ", problem));
}
