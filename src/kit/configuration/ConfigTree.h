#pragma once

#include <string>

#include "engine/platform/Json.h"

/// Names in the configuration tree that several parts of the kit use.
namespace ConfigTree {

/// The settings entry that holds the text of the configuration last applied.
inline constexpr const char* DEFAULT_STORAGE_CONFIG = "default_storage_config";
inline constexpr const char* PROVIDER = "tivolan_behaviour";
inline constexpr const char* CONFIG = "config";
inline constexpr const char* DEBUG_MODE = "debug_mode";

inline bool DebugFlag(const Json& tree, const std::string& moduleName) {
  return tree.Walk({PROVIDER, CONFIG, DEBUG_MODE, moduleName}).AsBool();
}

}  // namespace ConfigTree
