#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/platform/SystemLanguage.h"

namespace ZeltDev::Localizator {

/// Key to language to text.
using StringTable = std::unordered_map<std::string, std::map<SystemLanguage, std::string>>;

/// Gives the XML of a table by its name, when there is one.
using TableSource = std::optional<std::string> (*)(std::string_view name);

/// Reads "loc", "user_loc" and "fake_update_loc"; the first text per key and language wins.
/// A failure is logged and leaves the table empty.
StringTable LoadStringTable(TableSource source);

}  // namespace ZeltDev::Localizator
