#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/BigNumber.h"

namespace Orvane {

// Collects decimal amounts placed at base-1000 groups and turns their sum into a normalised
// BigNumber. The text reader and SetData use it; amounts are placed digit by digit, so a
// decimal text is read exactly ("{tK,2.3}" is 2300, "{tM,1.0005}" is 1000500).
class BigNumberBuilder {
 public:
  // Adds the decimal whole.fraction × 10^exponent (digits '0' to '9' only) at group `group`.
  // Digits below one unit of group 0 go to the fraction when keepFraction is set and are
  // dropped otherwise.
  void AddDecimal(std::string_view whole, std::string_view fraction, long long exponent,
                  long long group, bool keepFraction);
  // Adds a whole amount below 10^9 at group `group` (below kMaxGroups).
  void AddSmall(std::uint32_t value, std::size_t group) { Group(group) += value; }
  // Adds a non-negative finite float at group `group`, read as its shortest decimal.
  void AddFloat(float value, std::size_t group);

  // True once something reached 1000^57 or beyond (known for certain after Finish).
  bool Overflowed() const { return overflow_; }

  // The sum; empty when `hasGroups` is false and nothing was added, the largest value when
  // the sum overflowed.
  BigNumber Finish(bool hasGroups);

 private:
  static constexpr std::size_t kGroups = BigNumber::kMaxGroups;

  // Group g, which then counts as used; groups above the top are cleared only when reached.
  std::uint64_t& Group(std::size_t g) {
    while (top_ < static_cast<int>(g)) groups_[static_cast<std::size_t>(++top_)] = 0;
    return groups_[g];
  }

  std::array<std::uint64_t, kGroups> groups_;
  double fraction_ = 0.0;
  int top_ = -1;
  bool overflow_ = false;
};

}  // namespace Orvane
