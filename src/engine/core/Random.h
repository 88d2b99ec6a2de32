#pragma once

#include <cstdint>
#include <iterator>

/// The game's one stream of random numbers: the same seed gives the same run.
namespace Random {

void Seed(std::uint64_t seed);

/// Uniform in [0, 1).
float Value();

/// Uniform in [min, max); `min` when the range is empty.
int Range(int min, int max);

/// Uniform between `min` and `max`.
float Between(float min, float max);

/// A uniform index into `items`; 0 when there are none.
template <class Items>
int Index(const Items& items) {
  return Range(0, static_cast<int>(std::size(items)));
}

/// A uniform element of `items`; fails when there are none.
template <class Items>
const auto& Pick(const Items& items) {
  return items.at(Index(items));
}

}  // namespace Random
