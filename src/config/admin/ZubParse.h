#pragma once

#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Component.h"

// Direct readers of the remote configuration as it is at the moment; neither ever throws.

namespace ZeltDev::Extensions::ZubInspectorParse {

/// Reads under the provider "offers".
class ZubParseData {
 public:
  static constexpr const char* PROVIDER = "offers";

  static void InitData();
  /// Leaves the node at the path in `currentJson`.
  static void InitJson(const std::string& path);
  static Json GetElementData(const std::string& path);
  /// The node's JSON text without quotes: "null" for a missing member, "" after an error.
  static std::string GetElement(const std::string& path);

  static inline Json currentJson;
};

}  // namespace ZeltDev::Extensions::ZubInspectorParse

namespace GameDev::Extensions {

/// Reads under any provider.
class ZubParse final : public Component {
 public:
  /// Leaves the node at the path in `currentJson`.
  static void InitJson(const std::string& path, const std::string& provider);
  static Json GetElementData(const std::string& path, const std::string& provider);
  /// As ZubParseData::GetElement, but also without backslashes at either end.
  static std::string GetElement(const std::string& path);

  static inline Json currentJson;
};

}  // namespace GameDev::Extensions
