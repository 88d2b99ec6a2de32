/*
 * Writes and reads numbers and changes letter case by one locale for the whole process, using
 * ICU's data. Current sets it up from the environment on first use, and Select replaces it for the
 * calls that follow. Conventions keeps the separators next to the locale, so that they are looked
 * up once for each choice. The separator functions return references into it, whose text changes
 * with the next Select.
 */
#include "engine/platform/Culture.h"

#include <fmt/core.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Strings.h"

namespace Culture {
namespace {

constexpr int kSmallestFixedExponent = -5;
constexpr int kSignificantDigits = 7;

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(text);
}

icu::Locale LocaleNamed(std::string_view name) {
  // Drops the encoding and the modifier, so "de_DE.UTF-8" becomes "de_DE".
  const std::string id(name.substr(0, name.find_first_of(".@")));
  const icu::Locale locale(id.c_str());
  // "C" and "POSIX" name no language, so they get English, as do empty and malformed names.
  return id.empty() || id == "C" || id == "POSIX" || locale.isBogus() ? icu::Locale("en") : locale;
}

/// The game writes Latin digits everywhere, so it takes the symbols that go with those.
std::string NumberSymbol(icu::Locale locale, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  UErrorCode status = U_ZERO_ERROR;
  // `locale` is a copy, so the keyword does not get into the one that the caller keeps.
  locale.setKeywordValue("numbers", "latn", status);
  return ToUtf8(icu::DecimalFormatSymbols(locale, status).getSymbol(which));
}

// The separators are initialised from `locale`, which must therefore stay the first member.
struct Conventions {
  icu::Locale locale;
  std::string decimal = NumberSymbol(locale, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  std::string group = NumberSymbol(locale, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
};

std::string_view LocaleNameOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* name = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (name && *name) return name;
  }
  return "";
}

Conventions& Current() {
  static Conventions current{LocaleNamed(LocaleNameOfEnvironment())};
  return current;
}

/// Drops the zeros that end a fraction, and the point with them when nothing follows it.
std::string ShortestFraction(std::string number) {
  // Without a point the last zeros belong to the number itself: "100" must not become "1".
  if (!Contains(number, ".")) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.ends_with('.')) number.pop_back();
  return ReplaceAll(number, ".", DecimalSeparator());
}

}  // namespace

void Select(std::string_view localeName) {
  Current() = Conventions{LocaleNamed(localeName)};
}

std::string LanguageCode() {
  return Current().locale.getLanguage();
}

std::string ScriptCode() {
  // Completes a copy, so "zh_TW" gives "Hant" here without likely subtags showing up in
  // CountryCode.
  icu::Locale complete = Current().locale;
  UErrorCode status = U_ZERO_ERROR;
  complete.addLikelySubtags(status);
  return complete.getScript();
}

std::string CountryCode() {
  return Current().locale.getCountry();
}

const std::string& DecimalSeparator() {
  return Current().decimal;
}

const std::string& GroupSeparator() {
  return Current().group;
}

std::string IntText(std::int64_t value) {
  return std::to_string(value);
}

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  // The exponent is read after rounding to seven digits. The float nearest to 0.00001 lies just
  // below it, yet is written as 1.000000E-05 and so keeps the fixed form.
  const std::string scientific = fmt::format("{:.{}E}", double{value}, kSignificantDigits - 1);
  const size_t mark = scientific.find('E');
  const int exponent = std::stoi(scientific.substr(mark + 1));
  if (exponent < kSmallestFixedExponent || exponent >= kSignificantDigits) {
    return ShortestFraction(scientific.substr(0, mark)) + scientific.substr(mark);
  }
  // 1234.5 has exponent 3, which leaves 3 decimals: "1234.500", shortened to "1234.5".
  return ShortestFraction(fmt::format("{:.{}f}", double{value}, kSignificantDigits - 1 - exponent));
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  // A comma is a decimal point here and never a group separator, so "1,234" is read as 1.234.
  const std::optional<float> value = ParseNumber<float>(ReplaceAll(text, ",", "."));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToUpper(std::string_view text) {
  // The locale matters: in Turkish, "i" gets a dotted capital. The result can also be longer, as
  // "ß" becomes "SS".
  return ToUtf8(FromUtf8(text).toUpper(Current().locale));
}

std::string ToLower(std::string_view text) {
  return ToUtf8(FromUtf8(text).toLower(Current().locale));
}

std::string FoldCase(std::string_view text) {
  return ToUtf8(FromUtf8(text).foldCase());
}

std::string FirstToUpper(std::string_view text) {
  const icu::UnicodeString whole = FromUtf8(text);
  // Steps over a whole code point, so a surrogate pair is not split. For empty text it stays at 0.
  const int rest = whole.moveIndex32(0, 1);
  return ToUtf8(icu::UnicodeString(whole, 0, rest).toUpper(Current().locale) +
                whole.tempSubString(rest));
}

size_t WordsLength(std::string_view text) {
  constexpr std::uint32_t kWordCategories =
      U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
  size_t length = 0;
  // `length` moves on only after a character is accepted, so a break leaves it at the start of the
  // refused one: "ab-c" gives 2. Malformed bytes read as U+FFFD, which is a symbol and ends the
  // run.
  for (size_t next = 0; next < text.size(); length = next) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), next, text.size(), character);
    if (!(U_GET_GC_MASK(character) & kWordCategories) && !u_isUWhiteSpace(character)) break;
  }
  return length;
}

std::string RepairUtf8(std::string_view bytes) {
  // The way through UTF-16 does the repair, since ICU puts U+FFFD for what it cannot decode.
  return ToUtf8(FromUtf8(bytes));
}

}  // namespace Culture
