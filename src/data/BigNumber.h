#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/BigNumberShorten.h"

namespace Orvane {

// An unbounded non-negative amount (gold, experience, costs): base-1000 groups in
// single-precision floats, least significant first. Add, Subtract and Multiple change the
// receiver in place. The groups live inline, so arithmetic never touches the heap.
class BigNumber {
 public:
  // Named units, hence the most groups an ordinary number holds; the top one of a full number
  // collects everything above.
  static constexpr std::size_t kMaxGroups = 57;

  // No groups: counts as zero.
  BigNumber() = default;
  // The groups of num (123456 gives [456, 123]); num <= 0 gives no groups.
  explicit BigNumber(int num);

  // +1 for every value the game makes; the factor applied to this number when it is added.
  int sign = 1;

  // Replaces the groups; groups beyond the 57th are folded into the 57th.
  void SetData(std::span<const float> groups);
  std::vector<float> GetData() const;
  std::span<const float> Groups() const { return {data_.data(), count_}; }
  std::size_t Count() const { return count_; }
  float operator[](std::size_t i) const { return data_[i]; }
  bool IsEmpty() const { return count_ == 0; }

  BigNumber Clone() const { return *this; }

  // Adds n × n.sign in place, carrying upwards; negative groups are clamped to zero.
  void Add(const BigNumber& n);
  // Subtracts n in place. A larger n leaves zero: amounts are never negative.
  void Subtract(const BigNumber& n);
  // Multiplies in place and returns the receiver; lower groups may keep fractions.
  BigNumber& Multiple(float num);
  // 1, 0 or -1. More groups is larger; the sign is not looked at. An empty n is smaller.
  int CompareTo(const BigNumber& n) const;
  // receiver / n estimated from n's top two groups, not clamped (progress bars).
  float GetPercentage(const BigNumber& n) const;
  // Moves fractions of upper groups down and strips top zero groups (one group stays).
  void Refresh();

  BigNumberShorten ShortenFloatValue() const;
  // The pair-list text of saved records: [500, 2] is "[{tK,2},{0,500}]".
  std::string ToStringWithoutUnit() const;

  // Same groups (and count); the sign is not compared.
  bool operator==(const BigNumber& other) const;

 private:
  // The text reader builds groups directly: it may leave top zero groups.
  friend class NumUtils;

  static constexpr std::size_t kCapacity = 64;
  void AddScaled(const BigNumber& n, float factor);
  bool IsBelow(const BigNumber& n) const;
  // Grows to at least `count` groups (new ones zero); count is at most kMaxGroups.
  void GrowTo(std::size_t count);
  // Carries every group >= 1000 upwards (below the 57th group).
  void CarryUp(bool clampNegative);

  std::array<float, kCapacity> data_{};
  std::size_t count_ = 0;
};

}  // namespace Orvane
