#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/BigNumberShorten.h"

namespace Orvane {

// An unbounded non-negative amount (gold, experience, costs): base-1000 groups, least
// significant first. Add, Subtract and Multiple change the receiver in place.
//
// Every number is kept in one normal form: each group is a whole number below 1000, except
// that group 0 may carry a fraction below one unit, and the top group is not zero (a zero
// value is one group 0, or no groups at all). So comparing two numbers is comparing their
// values. Internally three groups share one base-10^9 word; nothing is ever on the heap and a
// copy is 88 bytes.
class BigNumber {
 public:
  // Named units, hence the most groups a number holds. Anything at or beyond 1000^57 is kept
  // at the largest value, 999.9ZZ.
  static constexpr std::size_t kMaxGroups = 57;

  // No groups: counts as zero.
  BigNumber() = default;
  // The groups of num (123456 gives [456, 123]); num <= 0 gives no groups.
  explicit BigNumber(int num);

  // Every group 999: the ceiling that sums and products beyond it are kept at.
  static BigNumber Largest();

  // +1 for every value the game makes; the factor applied to this number when it is added.
  int sign = 1;

  // Replaces the value by sum(groups[i] * 1000^i), brought into the normal form: fractions of
  // upper groups are carried down (each group read as the shortest decimal that names its
  // float), groups of 1000 and more carry up, negative or NaN groups count as zero, and a sum
  // at or beyond 1000^57 keeps the largest value (with one warning). The sign is kept.
  void SetData(std::span<const float> groups);
  std::vector<float> GetData() const;
  std::size_t Count() const { return count_; }
  // Group i (below Count()) as a float; group 0 includes its fraction.
  float operator[](std::size_t i) const;
  // The whole part of group i (below Count()): below 1000.
  std::uint32_t Whole(std::size_t i) const;
  // The fraction of group 0, in [0, 1).
  float Fraction() const { return fraction_; }
  bool IsEmpty() const { return count_ == 0; }

  // The groups as floats, lowest first, without building a list.
  class GroupView {
   public:
    class Iterator {
     public:
      Iterator(const BigNumber* n, std::size_t i) : n_(n), i_(i) {}
      float operator*() const { return (*n_)[i_]; }
      Iterator& operator++() {
        ++i_;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return i_ != other.i_; }

     private:
      const BigNumber* n_;
      std::size_t i_;
    };
    explicit GroupView(const BigNumber* n) : n_(n) {}
    Iterator begin() const { return {n_, 0}; }
    Iterator end() const { return {n_, n_->Count()}; }
    std::size_t size() const { return n_->Count(); }

   private:
    const BigNumber* n_;
  };
  GroupView Groups() const { return GroupView(this); }

  BigNumber Clone() const { return *this; }

  // Adds n (subtracts it when n.sign is negative) in place.
  void Add(const BigNumber& n);
  // Subtracts n in place. A larger n leaves zero: amounts are never negative.
  void Subtract(const BigNumber& n);
  // Multiplies in place and returns the receiver. The factor is read as the shortest decimal
  // that names the float (1.15f is 1.15), so decimal factors give exact results. Multiplying
  // by 0 leaves no groups; a negative or NaN factor leaves the value as it is (and is logged).
  BigNumber& Multiple(float num);
  // 1, 0 or -1 by value; the sign is not looked at. No groups counts as zero.
  int CompareTo(const BigNumber& n) const;
  // receiver / n estimated from n's top two groups, not clamped (progress bars).
  float GetPercentage(const BigNumber& n) const;

  BigNumberShorten ShortenFloatValue() const;
  // The pair-list text of saved records: [500, 2] is "[{tK,2},{0,500}]".
  std::string ToStringWithoutUnit() const;

  // Same groups (and count); the sign is not compared.
  bool operator==(const BigNumber& other) const;

 private:
  friend class BigNumberBuilder;

  static constexpr std::size_t kWords = kMaxGroups / 3;
  static constexpr std::uint32_t kWordBase = 1'000'000'000u;

  bool IsZero() const;
  bool IsLargest() const;
  void Clear();
  void SetLargest();
  // Count from the highest non-zero word at or below `top`; a zero value keeps one group.
  void RecountFrom(std::size_t top);
  void MultiplyByEdge(float num);
  void MultiplyInGeneral(std::uint64_t m, int shift, double value);
  void AddMagnitude(const BigNumber& n);
  void SubtractMagnitude(const BigNumber& n);
  // Adds a non-negative integer below 10^18 at word `at`, carrying upwards.
  bool AddWhole(std::uint64_t value, std::size_t at);

  // The whole part in base 10^9, least significant word first; words above the top are zero.
  std::array<std::uint32_t, kWords> words_{};
  // The fraction of group 0, in [0, 1).
  float fraction_ = 0.0f;
  std::uint8_t count_ = 0;
};

}  // namespace Orvane
