#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in an asset; the message begins with file, line and field.
class DataError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which remembers where it was written. Inspection answers in the same
/// form.
struct Node {
  enum class Kind { Null, Plain, Text, List, Map };

  /// Throws DataError when `yaml` is malformed or repeats a key.
  static Node Parse(const std::string& yaml, const std::string& file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Text; }

  // Each of these three fails on a node of another kind; null counts as an empty list or map.
  const std::string& Scalar() const;
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Members() const;

  const Node* Find(std::string_view name) const;

  /// Appends a child to this list or map.
  Node& Add(std::string_view name = {}, Kind childKind = Kind::Null, std::string childText = {});

  /// Puts `member` in place of the member with the same key, or appends it.
  void Set(const Node& member);

  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  /// The field's name; the items of a list carry the list's.
  std::string key;
  std::string text;
  std::vector<Node> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};
