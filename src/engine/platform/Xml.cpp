/*
 * Parses text with pugixml and copies the outcome into a tree of XmlElement values, which own
 * their strings and outlive the parser's document.
 */
#include "engine/platform/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace {

constexpr int kDeepestNesting = 64;

XmlElement Convert(const pugi::xml_node& node, int depth) {
  // Convert calls itself once per level, so this bounds the stack. The document node has depth 0;
  // elements at depth 64 still pass.
  if (depth > kDeepestNesting) throw std::runtime_error("The XML is nested too deeply");
  XmlElement element{node.name()};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child, depth + 1));
    } else {
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document parsed;
  // The fragment flag admits several top elements, or none, where a strict parse would fail.
  const pugi::xml_parse_result result = parsed.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) {
    throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
  }
  return Convert(parsed, 0);
}

const XmlElement* XmlElement::LastChild(std::string_view childName) const {
  // Searching from the back makes the last of several children with the same name win.
  const auto found =
      std::ranges::find(children.rbegin(), children.rend(), childName, &XmlElement::name);
  return found == children.rend() ? nullptr : &*found;
}
