/*
 * Turns HTML colour codes into channels in [0, 1] and back into hexadecimal text. Names are looked
 * up in a table whose entries go through the same digit parser as codes that start with "#".
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00FFFF"},    {"black", "000000"},    {"blue", "0000FF"},      {"brown", "A52A2A"},
    {"cyan", "00FFFF"},    {"darkblue", "00008B"}, {"fuchsia", "FF00FF"},   {"gray", "808080"},
    {"green", "008000"},   {"grey", "808080"},     {"lightblue", "ADD8E6"}, {"lime", "00FF00"},
    {"magenta", "FF00FF"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
    {"orange", "FFA500"},  {"purple", "800080"},   {"red", "FF0000"},       {"silver", "C0C0C0"},
    {"teal", "008080"},    {"white", "FFFFFF"},    {"yellow", "FFFF00"}};

std::optional<Color> FromHex(std::string_view digits) {
  // Up to four digits means one for each channel, otherwise two. The next line then turns away
  // lengths that do not make three or four channels, such as 0, 2, 5 or 7.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

  // Alpha stays 1 when the code gives only three channels.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // The parser stops at the first character that is no digit, so "1G" ends one short and the
    // whole code is refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Dividing by the largest value of the width makes short and long forms agree: "8" is 8 / 15
    // and "88" is 136 / 255, both about 0.533.
    channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexChannel(float value) {
  // Clamping keeps the result at two digits, since sums and products of colours can leave [0, 1].
  // The value is rounded, not cut off: 0.5 gives 127.5, then 128, written "80".
  return fmt::format("{:02X}", std::lrint(Clamp01(value) * 255));
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view code) {
  if (code.starts_with('#')) return FromHex(code.substr(1));
  for (const auto& [name, digits] : kNamedColors) {
    if (EqualsIgnoringAsciiCase(name, code)) return FromHex(digits);
  }
  return std::nullopt;
}

std::string Color::HexRgb() const {
  return HexChannel(r) + HexChannel(g) + HexChannel(b);
}

std::string Color::HexRgba() const {
  return HexRgb() + HexChannel(a);
}
