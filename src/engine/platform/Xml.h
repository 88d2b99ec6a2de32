#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An element of an XML document.
struct XmlElement {
  /// A nameless element that holds the document's top elements. Fails on a malformed document.
  static XmlElement Parse(std::string_view document);

  /// Null when no child has that name.
  const XmlElement* LastChild(std::string_view childName) const;

  std::string name;
  std::map<std::string, std::string> attributes;
  /// Its own text and CDATA sections, joined.
  std::string text;
  std::vector<XmlElement> children;
};
