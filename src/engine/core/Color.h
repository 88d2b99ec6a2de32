#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A colour as it appears on screen, each channel in [0, 1]; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#" and 3, 4, 6 or 8 hexadecimal digits, or an HTML colour name in any letter case.
  static std::optional<Color> FromHtml(std::string_view code);

  /// RRGGBB in upper-case hexadecimal digits.
  std::string HexRgb() const;
  std::string HexRgba() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};
