#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// The pieces between separators, empty ones included; there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// `text` without any of `characters` at its start and end.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

/// "True" or "False".
inline std::string BoolText(bool value) {
  return value ? "True" : "False";
}

/// Reads "true" or "false" in any letter case, with white space around it.
std::optional<bool> ParseBool(std::string_view text);

/// Reads a whole text as a decimal number with an optional sign, a point as the separator and
/// white space around it. A number that does not fit `T` is refused.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}
