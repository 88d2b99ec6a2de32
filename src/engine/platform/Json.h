#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A node of an immutable JSON tree. Copies are cheap and share the tree.
class Json {
 public:
  enum class Kind {
    None,     ///< no node at all: what a key gives on anything but an object
    Missing,  ///< the placeholder that an object gives for a key it does not hold
    Null,
    Bool,
    Number,
    String,
    Array,
    Object,
  };

  static constexpr size_t kMaxBytes = 4 << 20;
  static constexpr size_t kMaxDepth = 128;

  /// No node.
  Json() = default;

  /// Fails when `text` is not JSON, too long or absurdly deep. Short of that, one extreme value
  /// spoils no other: what lies below kMaxDepth reads as null, a number beyond a double as 1e308.
  static Json Parse(std::string_view text);

  /// As Parse, but a text that it refuses gives no node.
  static Json TryParse(std::string_view text);

  static Json Bool(bool value);
  static Json String(std::string text);
  static Json Array(std::vector<Json> elements = {});

  Kind GetKind() const;
  bool IsObject() const { return GetKind() == Kind::Object; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsString() const { return GetKind() == Kind::String; }

  /// No node, the missing-key placeholder or a JSON null.
  bool IsAbsent() const { return GetKind() <= Kind::Null; }

  /// An object gives the member or the placeholder, the placeholder gives itself, and any other
  /// node gives no node. Fails on no node.
  Json operator[](std::string_view key) const;

  /// Follows `keys` and stops at the first absent node, which it returns. Never fails.
  Json Walk(const std::vector<std::string>& keys) const;

  /// An array's elements or an object's values, in order; none for any other node.
  std::span<const Json> Elements() const;

  /// An object's keys, in the order of Elements.
  std::span<const std::string> Keys() const;

  /// The plain text: a string without quotes or escapes, a number, "true" or "false"; else empty.
  const std::string& Value() const;

  /// What Value reads as a boolean, and otherwise whether it holds anything: 0 is true.
  bool AsBool() const;

  /// Compact JSON; "null" when absent. A whole number has no fraction.
  std::string Text() const;

  /// True only for a string node with exactly this text.
  bool operator==(std::string_view text) const { return IsString() && Value() == text; }

 private:
  struct Node;
  class Builder;

  explicit Json(Node content);
  void AppendText(std::string& out) const;

  std::shared_ptr<const Node> node;
};
