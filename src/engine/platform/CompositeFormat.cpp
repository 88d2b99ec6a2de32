/*
 * Expands the items in braces of a format string and throws std::invalid_argument when it is
 * malformed. CompositeFormat separates plain text from items, Filled splits an item into index,
 * width and format, TextOf turns the argument into text by its type, and Padded brings that to the
 * width. Letter formats and patterns both become a NumberStyle first, so that Styled alone does
 * the rounding and grouping.
 */
#include "engine/platform/CompositeFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"

namespace {

constexpr int kMaxWidth = 1000;
constexpr int kMaxDigits = 99;

[[noreturn]] void Refuse(std::string_view part) {
  throw std::invalid_argument(fmt::format("Invalid format: \"{}\"", part));
}

int NumberWithin(std::string_view text, int min, int max) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number || *number < min || *number > max) Refuse(text);
  return *number;
}

// Decimals up to `minDecimals` are kept even when zero, and those from there to `maxDecimals` lose
// their trailing zeros. With `wholeDigits` 0, a value below one has nothing before the point.
struct NumberStyle {
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool isGrouped = false;
};

NumberStyle StyleOfPattern(std::string_view pattern) {
  if (pattern.find_first_not_of("0#,.") != std::string_view::npos || pattern.size() > kMaxDigits) {
    Refuse(pattern);
  }
  // "#,##0.0#" gives one whole digit, at least one decimal, at most two, and groups. Without a
  // point the fraction is empty.
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view fraction = Trim(pattern.substr(whole.size()), ".");
  return {static_cast<int>(std::ranges::count(whole, '0')),
          static_cast<int>(std::ranges::count(fraction, '0')), static_cast<int>(fraction.size()),
          Contains(whole, ",")};
}

NumberStyle StyleOf(std::string_view format, bool isWholeNumber) {
  // A letter alone takes the usual count, so "F" means "F2". The format must not be empty, which
  // TextOf sees to.
  const auto digitsOr = [&](int usual) {
    return format.size() == 1 ? usual : NumberWithin(format.substr(1), 0, kMaxDigits);
  };
  const int letter = std::toupper(static_cast<unsigned char>(format.front()));
  // For a float, "D" falls through to the pattern reader, which refuses the letter.
  if (letter == 'D' && isWholeNumber) return {.wholeDigits = std::max(digitsOr(1), 1)};
  if (letter == 'F' || letter == 'N') return {1, digitsOr(2), digitsOr(2), letter == 'N'};
  return StyleOfPattern(format);
}

std::string WholePart(std::string digits, const NumberStyle& style) {
  // Zero becomes no digits at all, so that the style decides whether a "0" is shown.
  if (digits == "0") digits.clear();
  digits.insert(0, std::max<std::ptrdiff_t>(style.wholeDigits - std::ssize(digits), 0), '0');
  // Works from the right, so that earlier insertions do not shift later ones: "1234567" is split
  // at 4, then at 1. The index is signed because it may step below zero.
  for (auto at = std::ssize(digits) - 3; style.isGrouped && at > 0; at -= 3) {
    digits.insert(at, Culture::GroupSeparator());
  }
  return digits;
}

/// Halves round away from zero.
std::string Styled(long double value, const NumberStyle& style) {
  // Counts in units of the last decimal: 1.25 with one decimal is 12.5, rounded to 13 and split
  // into "1" and "3".
  const long double units = std::round(std::abs(value) * std::pow(10.0L, style.maxDecimals));
  // The minimum width leaves at least one digit before the point: 0.05 with two decimals is "005",
  // split into "0" and "05".
  const std::string digits = fmt::format("{:0{}.0f}", units, style.maxDecimals + 1);
  const size_t point = digits.size() - style.maxDecimals;
  std::string fraction = digits.substr(point);
  while (std::ssize(fraction) > style.minDecimals && fraction.ends_with('0')) fraction.pop_back();
  // A negative value that rounds to zero loses its sign, so -0.4 with "F0" is "0".
  return (value < 0 && units > 0 ? "-" : "") + WholePart(digits.substr(0, point), style) +
         (fraction.empty() ? "" : Culture::DecimalSeparator() + fraction);
}

std::string TextOf(const FormatArgument& argument, std::string_view format) {
  if (const auto* whole = std::get_if<std::int64_t>(&argument)) {
    return format.empty() ? Culture::IntText(*whole) : Styled(*whole, StyleOf(format, true));
  }
  if (const auto* real = std::get_if<float>(&argument)) {
    // Infinities and NaN have no digits to style, so their format is not looked at.
    const bool isPlain = format.empty() || !std::isfinite(*real);
    return isPlain ? Culture::FloatText(*real) : Styled(*real, StyleOf(format, false));
  }
  return std::get<std::string>(argument);
}

std::string Padded(const std::string& text, int width) {
  // Leaves out UTF-8 continuation bytes, so the width counts code points. Text longer than the
  // width is not cut.
  const auto length = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  const std::string blanks(std::max<std::ptrdiff_t>(std::abs(width) - length, 0), ' ');
  return width < 0 ? text + blanks : blanks + text;
}

/// `item` is what stands between the braces.
std::string Filled(std::string_view item, const std::vector<FormatArgument>& arguments) {
  const std::string_view head = item.substr(0, item.find(':'));
  // The minimum keeps substr within the item when there is no colon. Only the head is searched for
  // a width, so the comma of "{0:#,##0}" stays part of the format.
  const std::string_view format = item.substr(std::min(head.size() + 1, item.size()));
  const size_t comma = head.find(',');
  // With no arguments the upper limit is -1, so that every index is refused.
  const int index = NumberWithin(head.substr(0, comma), 0, static_cast<int>(arguments.size()) - 1);
  const bool hasWidth = comma != std::string_view::npos;
  return Padded(TextOf(arguments[index], format),
                hasWidth ? NumberWithin(head.substr(comma + 1), -kMaxWidth, kMaxWidth) : 0);
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<FormatArgument>& arguments) {
  std::string text;
  for (std::string_view rest = format; !rest.empty();) {
    if (rest.front() != '{' && rest.front() != '}') {
      text += rest.front();
      rest.remove_prefix(1);
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
    } else {
      // An item ends at the first closing brace. With 5 as the argument, "{{{0}}}" gives "{5}", as
      // the doubled braces are taken off in pairs.
      const size_t end = rest.find_first_of("{}", 1);
      if (rest.front() == '}' || end == std::string_view::npos || rest[end] == '{') Refuse(format);
      text += Filled(rest.substr(1, end - 1), arguments);
      rest.remove_prefix(end + 1);
    }
  }
  return text;
}
