/*
 * Turns JSON text into a tree of immutable shared nodes and back into text. Parse limits the
 * length, replaces numbers that would overflow, and lets the parser feed its events to a Builder.
 * The Builder keeps a stack of open containers and hands each finished one to its parent. Numbers
 * and booleans are held as text, which Value returns and AppendText writes as it stands. A Json
 * without a node pointer is the "no node" case that the accessors check for.
 */
#include "engine/platform/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace {

/// Deeper nesting is no slip in one value: nothing in such a text is trusted.
constexpr size_t kDeepestText = 20'000;

// Invalid UTF-8 is replaced by the Unicode replacement character; by default the library would
// throw here.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The length of the string, the number or the one other character that begins `text`.
size_t TokenLength(std::string_view text) {
  // "12,3" gives 2. For a character such as a comma the search gives 0, raised to 1 so that the
  // caller's loop moves on. When number characters fill the rest, npos comes back and the caller's
  // substr cuts it to what is left.
  if (text.front() != '"') return std::max<size_t>(text.find_first_not_of("0123456789.eE+-"), 1);
  size_t end = 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  // A backslash was skipped together with the character after it, so an escaped quote does not end
  // the string. Without a closing quote this points past the end, which substr again cuts short.
  return end + 1;
}

/// The parser gives up at a number that no double holds.
std::string WithFiniteNumbers(std::string_view text) {
  std::string finite;
  while (!text.empty()) {
    const std::string token(text.substr(0, TokenLength(text)));
    const bool overflows = std::isinf(std::strtod(token.c_str(), nullptr));
    // "[1e999,-2]" becomes "[1e308,-2]". A string token starts with its quote, which strtod does
    // not read as a number, so digits inside strings stay untouched.
    finite += !overflows ? token : token.starts_with('-') ? "-1e308" : "1e308";
    text.remove_prefix(token.size());
  }
  return finite;
}

}  // namespace

// For an object, keys[i] names elements[i], and indexOfKey finds that position by name. An array
// fills only the elements, and a plain value only its text.
struct Json::Node {
  Kind kind = Kind::None;
  std::string value;
  std::vector<Json> elements;
  std::vector<std::string> keys;
  std::map<std::string, size_t, std::less<>> indexOfKey;

  /// A repeated key keeps its first place and takes its last value.
  void Set(std::string key, Json member) {
    // The map takes a copy of the key, because the original is still moved into the list below.
    // {"a":1,"b":2,"a":3} ends with the keys a, b and the values 3, 2.
    const auto [entry, isNew] = indexOfKey.try_emplace(key, elements.size());
    if (isNew) {
      keys.push_back(std::move(key));
      elements.emplace_back();
    }
    elements[entry->second] = std::move(member);
  }
};

/// Builds the tree from the parser's events.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;

  bool null() override { return Add({Kind::Null}); }
  bool boolean(bool value) override { return Add({Kind::Bool, value ? "true" : "false"}); }
  bool number_integer(number_integer_t value) override { return AddNumber(value); }
  bool number_unsigned(number_unsigned_t value) override { return AddNumber(value); }
  bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
  bool string(string_t& value) override { return Add({Kind::String, std::move(value)}); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Begin(Kind::Object); }
  bool end_object() override { return End(); }
  bool start_array(size_t) override { return Begin(Kind::Array); }
  bool end_array() override { return End(); }

  bool key(string_t& name) override {
    // Kept until the member's value is complete, which for a nested container is at its end. Keys
    // inside skipped containers are dropped.
    if (depthBeyondLimit == 0) open.back().nextKey = std::move(name);
    return true;
  }

  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Throwing here spares Parse a look at the parser's result, and it is the exception type that
    // TryParse catches.
    throw std::runtime_error(fmt::format("Invalid JSON at byte {}", position));
  }

 private:
  struct Container {
    Node node;
    std::string nextKey;
  };

  bool AddNumber(auto value) { return Add({Kind::Number, fmt::format("{}", value)}); }

  bool Add(Node node) {
    // Whatever lies inside a skipped container is dropped; End puts one null in the place of the
    // whole container.
    if (depthBeyondLimit > 0) return true;
    Json added(std::move(node));
    if (open.empty()) {
      root = std::move(added);
    } else if (Container& parent = open.back(); parent.node.kind == Kind::Object) {
      parent.node.Set(std::move(parent.nextKey), std::move(added));
    } else {
      parent.node.elements.push_back(std::move(added));
    }
    return true;
  }

  bool Begin(Kind kind) {
    if (open.size() < kMaxDepth) {
      open.push_back({{kind}});
    } else if (open.size() + ++depthBeyondLimit > kDeepestText) {
      throw std::runtime_error("The JSON text is nested too deeply");
    }
    return true;
  }

  bool End() {
    if (depthBeyondLimit > 0) {
      --depthBeyondLimit;
      // Add ignores this null while the count is still above zero. Only the end of the outermost
      // skipped container brings it to zero and leaves a null in the parent.
      return null();
    }
    Node finished = std::move(open.back().node);
    // Popped before Add, which must find the parent, not the finished container, on top of the
    // stack.
    open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Container> open;
  size_t depthBeyondLimit = 0;
};

Json::Json(Node content) : node(std::make_shared<const Node>(std::move(content))) {}

Json Json::Parse(std::string_view text) {
  if (text.size() > kMaxBytes) throw std::runtime_error("The JSON text is too long");
  Builder builder;
  nlohmann::json::sax_parse(WithFiniteNumbers(text), &builder);
  return builder.root;
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const std::runtime_error&) {
    return {};
  }
}

Json Json::Bool(bool value) {
  return Json(Node{Kind::Bool, value ? "true" : "false"});
}

Json Json::String(std::string text) {
  return Json(Node{Kind::String, std::move(text)});
}

Json Json::Array(std::vector<Json> elements) {
  return Json(Node{.kind = Kind::Array, .elements = std::move(elements)});
}

Json::Kind Json::GetKind() const {
  return node ? node->kind : Kind::None;
}

Json Json::operator[](std::string_view key) const {
  if (!node) throw std::runtime_error(fmt::format("No JSON node to look up \"{}\" in", key));
  // A chain of look-ups thus survives a missing key. On a JSON null, the first look-up gives no
  // node and a second one throws.
  if (node->kind == Kind::Missing) return *this;
  if (node->kind != Kind::Object) return {};
  const auto found = node->indexOfKey.find(key);
  return found == node->indexOfKey.end() ? Json(Node{Kind::Missing})
                                         : node->elements[found->second];
}

Json Json::Walk(const std::vector<std::string>& keys) const {
  Json reached = *this;
  for (const std::string& key : keys) {
    // Stopping here keeps a JSON null as the result, where a further look-up would turn it into no
    // node.
    if (reached.IsAbsent()) break;
    reached = reached[key];
  }
  return reached;
}

std::span<const Json> Json::Elements() const {
  // The span points into the shared node, so it holds only while some Json keeps that node alive.
  return node ? node->elements : std::span<const Json>();
}

std::span<const std::string> Json::Keys() const {
  return node ? node->keys : std::span<const std::string>();
}

const std::string& Json::Value() const {
  static const std::string kEmpty;
  return node ? node->value : kEmpty;
}

bool Json::AsBool() const {
  return ParseBool(Value()).value_or(!Value().empty());
}

std::string Json::Text() const {
  std::string text;
  AppendText(text);
  return text;
}

void Json::AppendText(std::string& out) const {
  if (!IsObject() && !IsArray()) {
    out += IsAbsent() ? "null" : IsString() ? Quoted(Value()) : Value();
    return;
  }
  out += IsObject() ? '{' : '[';
  for (size_t i = 0; i < node->elements.size(); ++i) {
    if (i > 0) out += ',';
    if (IsObject()) out += Quoted(node->keys[i]) + ':';
    node->elements[i].AppendText(out);
  }
  out += IsObject() ? '}' : ']';
}
