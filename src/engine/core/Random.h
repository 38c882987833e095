#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source of the process. Its sequence depends only on the seed (no
// library distribution is involved), so a seeded run repeats on every platform.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  static std::uint32_t NextUInt();
};

}  // namespace engine
