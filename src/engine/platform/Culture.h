#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and letter case as the user's locale has them. The locale is that of LC_ALL, else LANG,
/// whether it is installed or not. All texts are UTF-8.
namespace Culture {

/// Replaces the locale by one named like "de_DE.UTF-8".
void Select(std::string_view localeName);

/// Codes such as "zh", "Hant" and "TW". With no locale the language is "en" and the country empty.
std::string LanguageCode();
std::string ScriptCode();
std::string CountryCode();

const std::string& DecimalSeparator();
const std::string& GroupSeparator();

std::string IntText(std::int64_t value);

/// At most 7 significant digits: "12,5" for decimal exponents from -5 to 6, else "1,25E+07".
std::string FloatText(float value);

std::optional<int> ParseInt(std::string_view text);

/// Reads a finite number with a point or a comma, so that a change of locale loses no saved value.
std::optional<float> ParseFloat(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The same for texts that differ only in letter case, whatever the locale.
std::string FoldCase(std::string_view text);

/// Upper-cases the first character and keeps the rest.
std::string FirstToUpper(std::string_view text);

/// The length in bytes of the letters, digits, underscores and white space that begin `text`.
size_t WordsLength(std::string_view text);

/// `bytes` with U+FFFD in place of each sequence that is not UTF-8.
std::string RepairUtf8(std::string_view bytes);

}  // namespace Culture
