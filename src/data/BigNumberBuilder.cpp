/*
 * Sums decimal numbers given per base-1000 group and turns the total into a normal-form BigNumber.
 * Values are split into decimal digits, so each digit lands exactly in its group, and only digits
 * below one unit go through a double. Groups may pass 999 while adding; Finish does the carrying
 * in place, so it comes last and once.
 */
#include "data/BigNumberBuilder.h"

#include <charconv>

namespace Orvane {

namespace {

constexpr long long kDigitPositions = 3 * static_cast<long long>(BigNumber::kMaxGroups);
constexpr std::uint32_t kDigitWeight[4] = {1, 10, 100, 1000};

}  // namespace

// Digit characters only, without sign or point. Decimals of an upper group belong to the group
// below: fraction "5" at group 2 adds 5 × 100 = 500 to group 1. At group 0 they fall below one
// unit and take the digit-by-digit path.
void BigNumberBuilder::AddDecimal(std::string_view whole, std::string_view fraction,
                                  long long exponent, long long group, bool keepFraction) {
  // The usual value: a few whole digits and at most three decimals, at a group of the table.
  if (exponent == 0 && whole.size() <= 9 && fraction.size() <= 3 && group >= 0 &&
      group < static_cast<long long>(kGroups) && (fraction.empty() || group >= 1)) {
    std::uint32_t value = 0;
    for (char c : whole) value = value * 10 + static_cast<std::uint32_t>(c - '0');
    std::uint32_t below = 0;
    for (char c : fraction) below = below * 10 + static_cast<std::uint32_t>(c - '0');
    const auto g = static_cast<std::size_t>(group);
    if (value != 0) AddSmall(value, g);
    if (below != 0) Group(g - 1) += below * kDigitWeight[3 - fraction.size()];
    return;
  }
  // Decimal position of the first digit: 0 for units of group 0, 3 for units of group 1,
  // negative below one unit.
  long long at = 3 * group + exponent + static_cast<long long>(whole.size()) - 1;
  const auto place = [&](char c) {
    const auto d = static_cast<std::uint32_t>(c - '0');
    // Zeros are skipped but still move the position, so a zero beyond the top group is no
    // overflow.
    if (d != 0) {
      if (at >= kDigitPositions) {
        overflow_ = true;
      } else if (at >= 0) {
        Group(static_cast<std::size_t>(at) / 3) +=
            d * kDigitWeight[static_cast<std::size_t>(at) % 3];
      } else if (keepFraction && at > -40) {
        double weight = 1.0;
        for (long long k = at; k < 0; ++k) weight /= 10.0;
        fraction_ += d * weight;
      }
    }
    --at;
  };
  for (char c : whole) place(c);
  for (char c : fraction) place(c);
}

// Needs a finite, positive value, as SetData ensures. 1234.5 at group 1 is "1.2345e+03", so its
// first digit stands at 3 + 3 = 6, the units of group 2.
void BigNumberBuilder::AddFloat(float value, std::size_t group) {
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  // "d.ddde±XX": one whole digit, the rest below it, then the exponent.
  const std::string_view all(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t e = all.find('e');
  const std::string_view mantissa = all.substr(0, e);
  int exponent = 0;
  std::string_view exponentText = all.substr(e + 1);
  // from_chars does not accept a leading plus.
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  const std::string_view below = mantissa.size() > 2 ? mantissa.substr(2) : std::string_view();
  AddDecimal(mantissa.substr(0, 1), below, exponent, static_cast<long long>(group), true);
}

BigNumber BigNumberBuilder::Finish(bool hasGroups) {
  BigNumber n;
  if (overflow_) {
    n.SetLargest();
    return n;
  }
  // An empty list gives no groups, while a list of zeros gives one zero group.
  if (!hasGroups && top_ < 0 && fraction_ == 0.0) return n;
  if (fraction_ >= 1.0) {
    const auto whole = static_cast<std::uint64_t>(fraction_);
    fraction_ -= static_cast<double>(whole);
    Group(0) += whole;
  }
  float fraction = static_cast<float>(fraction_);
  // A double just below 1 can round up to 1.0f, which would break the [0, 1) range.
  if (fraction >= 1.0f) {
    fraction = 0.0f;
    Group(0) += 1;
  }
  std::uint64_t carry = 0;
  for (std::size_t g = 0; static_cast<int>(g) <= top_ || carry != 0; ++g) {
    if (g >= kGroups) {
      // Recorded as well as returned, because SetData asks Overflowed() after Finish.
      overflow_ = true;
      n.SetLargest();
      return n;
    }
    std::uint64_t& group = Group(g);
    group += carry;
    carry = 0;
    if (group >= 1000) {
      carry = group / 1000;
      group %= 1000;
    }
  }
  constexpr std::uint32_t kGroupWeight[3] = {1, 1000, 1'000'000};
  for (int g = 0; g <= top_; ++g) {
    const auto i = static_cast<std::size_t>(g);
    // Each group is below 1000 by now, so a word reaches at most 999,999,999.
    n.words_[i / 3] += static_cast<std::uint32_t>(groups_[i]) * kGroupWeight[i % 3];
  }
  n.fraction_ = fraction;
  n.RecountFrom(top_ < 0 ? 0 : static_cast<std::size_t>(top_) / 3);
  return n;
}

}  // namespace Orvane
