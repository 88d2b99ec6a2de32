#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Uuid {
  std::array<std::uint8_t, 16> bytes{};

  /// A version 4 identifier. It does not draw on the game's seeded random numbers.
  static Uuid Generate();

  /// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
  std::string Text() const;
};
