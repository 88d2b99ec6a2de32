#pragma once

#include <string>
#include <string_view>

/// Reads of the preference store that log a damaged entry and go on with the default, so that one
/// bad entry cannot break every later race.
namespace Saved {

int Int(std::string_view key, int defaultValue = 0);
float Float(std::string_view key, float defaultValue = 0);
std::string Text(std::string_view key, std::string_view defaultValue = "");
bool Bool(std::string_view key);

/// A stored choice among `count` things; one that names none of them is logged and read as 0.
int Index(std::string_view key, size_t count);
/// The same for a choice that has been read from `key` already.
int Index(std::string_view key, int index, size_t count);

}  // namespace Saved
