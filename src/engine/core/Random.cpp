/*
 * Keeps one generator, seeded by the system until Seed replaces its state, behind every draw.
 */
#include "engine/core/Random.h"

#include <random>

namespace Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
  Generator().seed(seed);
}

float Value() {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, so the quotient never rounds up to 1.
  return static_cast<float>(Generator()() >> (64 - kBits)) / (1 << kBits);
}

int Range(int min, int max) {
  return min < max ? std::uniform_int_distribution<int>(min, max - 1)(Generator()) : min;
}

float Between(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace Random
