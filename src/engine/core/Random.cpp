/*
 * Draws all random numbers from one shared Mersenne Twister, so each draw advances the same
 * sequence and the order of calls affects the results.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::mt19937& Generator() {
  static std::mt19937 gen(5489u);
  return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(Generator()()); }

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so an empty range does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Scales the 32-bit draw to the span: a draw of 2^31 with span 10 gives 5. Both factors are
  // below 2^32, so the product fits in 64 bits.
  const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(pick));
}

float Random::Value() {
  // 24 bits give every float in [0, 1] on a 2^-24 grid, both ends reachable.
  return static_cast<float>(NextUInt() % 16777217u) / 16777216.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
