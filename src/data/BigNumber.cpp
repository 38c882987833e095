#include "data/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "data/BigNumberBuilder.h"
#include "data/NumUtils.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

constexpr std::uint32_t kBase = 1000;
constexpr std::uint64_t kWordBase = 1'000'000'000u;

constexpr std::array<std::uint64_t, 19> kPow10 = [] {
  std::array<std::uint64_t, 19> p{};
  std::uint64_t v = 1;
  for (auto& x : p) {
    x = v;
    v *= 10;
  }
  return p;
}();

// How many groups a non-zero word holds.
std::size_t GroupsInWord(std::uint32_t w) { return w >= 1'000'000u ? 3 : (w >= kBase ? 2 : 1); }

constexpr std::array<double, 23> kExactPow10 = [] {
  std::array<double, 23> p{};
  double v = 1.0;
  for (auto& x : p) {
    x = v;
    v *= 10.0;
  }
  return p;
}();

// A factor as an exact decimal: value = m × (10^9)^shift, m below 10^17.
struct Factor {
  std::uint64_t m = 0;
  int shift = 0;
  double value = 0.0;
};

// The decimal digits × 10^e10 with the fewest digits that read back as num, for factors from
// 10^-21 to 10^21: at each length the nearest candidate is tried. It agrees with
// std::to_chars on every float of that range; beyond it std::to_chars is used.
bool ShortestDecimalQuickly(float num, std::uint64_t& digits, int& e10) {
  std::uint32_t bits;
  std::memcpy(&bits, &num, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  // floor(log10(num)) from the binary exponent, then one step up if needed.
  int e = ((biased - 127) * 78913) >> 18;
  if (e < -21 || e > 21) return false;
  const double d = num;
  const double next = e + 1 >= 0 ? kExactPow10[static_cast<std::size_t>(e + 1)]
                                 : 1.0 / kExactPow10[static_cast<std::size_t>(-(e + 1))];
  if (d >= next) ++e;
  for (int length = 1; length <= 9; ++length) {
    const int scale = length - 1 - e;
    if (scale > 22 || scale < -22) return false;
    const double power = kExactPow10[static_cast<std::size_t>(scale >= 0 ? scale : -scale)];
    const double scaled = scale >= 0 ? d * power : d / power;
    // Rounds to the nearest integer: the sum has no fraction bits left (IEEE arithmetic in the
    // default rounding mode, as everywhere in this program).
    const double candidate = (scaled + 0x1.8p52) - 0x1.8p52;
    const double back = scale >= 0 ? candidate / power : candidate * power;
    if (static_cast<float>(back) == num) {
      digits = static_cast<std::uint64_t>(candidate);
      e10 = -scale;
      return true;
    }
  }
  return false;
}

void ShortestDecimal(float num, std::uint64_t& digits, int& e10) {
  if (ShortestDecimalQuickly(num, digits, e10)) return;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, num, std::chars_format::scientific);
  const char* p = text;
  digits = 0;
  int count = 0;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    ++count;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, exponent);
  e10 = exponent - (count - 1);
}

// The shortest decimal that reads back as num (positive and finite), so 1.15f is 1.15 and not
// 1.14999997615814208984375: the factors the game uses are decimals written as floats.
Factor MakeFactor(float num) {
  std::uint64_t digits = 0;
  int e10 = 0;
  ShortestDecimal(num, digits, e10);
  while (digits % 10 == 0) {
    digits /= 10;
    ++e10;
  }
  Factor f;
  f.shift = e10 >= 0 ? e10 / 9 : -((-e10 + 8) / 9);
  f.m = digits * kPow10[static_cast<std::size_t>(e10 - 9 * f.shift)];
  // Powers of ten up to 10^22 are exact doubles, so one product or quotient rounds correctly.
  if (e10 >= 0 && e10 <= 22) {
    f.value = static_cast<double>(digits) * kExactPow10[static_cast<std::size_t>(e10)];
  } else if (e10 < 0 && e10 >= -22) {
    f.value = static_cast<double>(digits) / kExactPow10[static_cast<std::size_t>(-e10)];
  } else {
    f.value = static_cast<double>(num);
  }
  return f;
}

// Most products use a handful of factors over and over (a price step, a boost, double
// experience); converting a float to its decimal costs more than the product itself.
const Factor& FactorOf(float num) {
  struct Slot {
    std::uint32_t key;
    Factor factor;
  };
  thread_local std::array<Slot, 64> cache{};
  std::uint32_t bits;
  std::memcpy(&bits, &num, sizeof bits);
  Slot& slot = cache[(bits * 0x9E3779B1u) >> 26];
  // Key 0 is +0.0, which never gets here, so an empty slot never matches.
  if (slot.key != bits) {
    slot.key = bits;
    slot.factor = MakeFactor(num);
  }
  return slot.factor;
}

// The largest m for which words × m is done in one 64-bit product per word, and the largest
// for which the second split of each word fits 32 bits.
constexpr std::uint64_t kMaxSingle = std::numeric_limits<std::uint64_t>::max() / (kWordBase - 1);
constexpr std::uint64_t kMaxNarrow = std::numeric_limits<std::uint32_t>::max() - kWordBase;

// words[0..n) × m, exactly, into out[0..n+1]. The partial products and their splits are
// independent of each other; only the last, rarely needed carry runs from word to word.
template <bool kNarrow>
inline void MultiplyWords(const std::uint32_t* words, std::size_t n, std::uint64_t m,
                          std::uint64_t* out) {
  const auto split = [](std::uint64_t sum) -> std::uint64_t {
    if constexpr (kNarrow) {
      return static_cast<std::uint32_t>(sum) / static_cast<std::uint32_t>(kWordBase);
    } else {
      return sum / kWordBase;
    }
  };
  std::uint64_t previousHigh = 0;
  std::uint64_t previousCarry = 0;
  bool ripple = false;
#pragma GCC unroll 4
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint64_t product = words[j] * m;
    const std::uint64_t high = product / kWordBase;
    const std::uint64_t sum = product - high * kWordBase + previousHigh;
    const std::uint64_t carry = split(sum);
    out[j] = sum - carry * kWordBase + previousCarry;
    ripple |= out[j] >= kWordBase;
    previousHigh = high;
    previousCarry = carry;
  }
  const std::uint64_t carry = split(previousHigh);
  out[n] = previousHigh - carry * kWordBase + previousCarry;
  out[n + 1] = carry;
  if (!ripple && out[n] < kWordBase) return;
  for (std::size_t j = 0; j <= n; ++j) {
    if (out[j] >= kWordBase) {
      out[j] -= kWordBase;
      out[j + 1] += 1;
    }
  }
}

void MultiplyWords(const std::uint32_t* words, std::size_t n, std::uint64_t m, std::uint64_t* out) {
  if (m <= kMaxNarrow) {
    MultiplyWords<true>(words, n, m, out);
  } else {
    MultiplyWords<false>(words, n, m, out);
  }
}

// words[0..n) × m in place, shifted down by `down` words (0 or 1): words[0..n+1-down) get the
// product and the word shifted below word 0 is returned. The same steps as MultiplyWords;
// each word is read before the one below it is written.
template <bool kNarrow>
inline std::uint64_t MultiplyWordsInPlace(std::uint32_t* words, std::size_t n, std::uint64_t m,
                                          std::size_t down) {
  const auto split = [](std::uint64_t sum) -> std::uint64_t {
    if constexpr (kNarrow) {
      return static_cast<std::uint32_t>(sum) / static_cast<std::uint32_t>(kWordBase);
    } else {
      return sum / kWordBase;
    }
  };
  std::uint32_t* out = words - down;
  std::uint64_t below = 0;
  std::uint64_t previousHigh = 0;
  std::uint64_t previousCarry = 0;
  bool ripple = false;
#pragma GCC unroll 4
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint64_t product = words[j] * m;
    const std::uint64_t high = product / kWordBase;
    const std::uint64_t sum = product - high * kWordBase + previousHigh;
    const std::uint64_t carry = split(sum);
    const std::uint64_t value = sum - carry * kWordBase + previousCarry;
    ripple |= value >= kWordBase;
    if (j >= down) {
      out[j] = static_cast<std::uint32_t>(value);
    } else {
      below = value;
    }
    previousHigh = high;
    previousCarry = carry;
  }
  const std::uint64_t carry = split(previousHigh);
  const std::uint64_t last = previousHigh - carry * kWordBase + previousCarry;
  ripple |= last >= kWordBase;
  out[n] = static_cast<std::uint32_t>(last);
  out[n + 1] = static_cast<std::uint32_t>(carry);
  if (!ripple) return below;
  if (down == 1 && below >= kWordBase) {
    below -= kWordBase;
    out[1] += 1;
  }
  for (std::size_t j = down; j <= n; ++j) {
    if (out[j] >= kWordBase) {
      out[j] -= static_cast<std::uint32_t>(kWordBase);
      out[j + 1] += 1;
    }
  }
  return below;
}

// 10^-9k: the weight of a word shifted k words below word 0.
constexpr std::array<double, 4> kBelowWord = {1.0, 1e-9, 1e-18, 1e-27};

void WarnSaturated(const char* what) {
  engine::Log::Warningf("BigNumber: {} is beyond the largest amount and is kept at 999.9ZZ", what);
}

}  // namespace

BigNumber::BigNumber(int num) {
  if (num <= 0) return;
  const auto value = static_cast<std::uint32_t>(num);
  words_[0] = value % kWordBase;
  words_[1] = value / kWordBase;
  RecountFrom(1);
}

BigNumber BigNumber::Largest() {
  BigNumber n;
  n.SetLargest();
  return n;
}

std::uint32_t BigNumber::Whole(std::size_t i) const {
  const std::uint32_t w = words_[i / 3];
  switch (i % 3) {
    case 0:
      return w % kBase;
    case 1:
      return w / kBase % kBase;
    default:
      return w / 1'000'000u;
  }
}

float BigNumber::operator[](std::size_t i) const {
  if (i == 0) return static_cast<float>(static_cast<double>(Whole(0)) + fraction_);
  return static_cast<float>(Whole(i));
}

std::vector<float> BigNumber::GetData() const {
  std::vector<float> groups(count_);
  for (std::size_t i = 0; i < count_; ++i) groups[i] = (*this)[i];
  return groups;
}

void BigNumber::SetData(std::span<const float> groups) {
  BigNumberBuilder builder;
  bool overflow = false;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const float g = groups[i];
    if (!(g > 0.0f)) continue;
    if (std::isinf(g) || i >= kMaxGroups) {
      overflow = true;
      continue;
    }
    if (g < 1e9f && g == std::floor(g)) {
      builder.AddSmall(static_cast<std::uint32_t>(g), i);
    } else {
      builder.AddFloat(g, i);
    }
  }
  const bool wasLargest = IsLargest();
  const int keptSign = sign;
  *this = builder.Finish(!groups.empty());
  sign = keptSign;
  if (overflow || builder.Overflowed()) {
    SetLargest();
    if (!wasLargest) WarnSaturated("a list of groups");
  }
}

bool BigNumber::IsZero() const {
  // Above one group the top group is not zero.
  return count_ <= 1 && words_[0] == 0 && fraction_ == 0.0f;
}

bool BigNumber::IsLargest() const {
  if (count_ != kMaxGroups) return false;
  return std::all_of(words_.begin(), words_.end(),
                     [](std::uint32_t w) { return w == kWordBase - 1; });
}

void BigNumber::Clear() {
  words_.fill(0);
  fraction_ = 0.0f;
  count_ = 0;
}

void BigNumber::SetLargest() {
  words_.fill(static_cast<std::uint32_t>(kWordBase - 1));
  fraction_ = 0.0f;
  count_ = kMaxGroups;
}

void BigNumber::RecountFrom(std::size_t top) {
  std::size_t k = top;
  while (k > 0 && words_[k] == 0) --k;
  count_ = static_cast<std::uint8_t>(3 * k + GroupsInWord(words_[k]));
}

bool BigNumber::AddWhole(std::uint64_t value, std::size_t at) {
  std::uint64_t carry = value;
  for (std::size_t k = at; carry != 0; ++k) {
    if (k >= kWords) return false;
    const std::uint64_t sum = words_[k] + carry;
    words_[k] = static_cast<std::uint32_t>(sum % kWordBase);
    carry = sum / kWordBase;
  }
  return true;
}

void BigNumber::AddMagnitude(const BigNumber& n) {
  const std::size_t used = std::max<std::size_t>((count_ + 2u) / 3u, (n.count_ + 2u) / 3u);
  // Only a sum of the top word can overflow.
  const bool anyLargest = used == kWords && (IsLargest() || n.IsLargest());
  float fraction = fraction_ + n.fraction_;
  std::uint32_t carry = 0;
  if (fraction >= 1.0f) {
    fraction -= 1.0f;
    carry = 1;
  }
  for (std::size_t k = 0; k < used; ++k) {
    std::uint32_t sum = words_[k] + n.words_[k] + carry;
    carry = sum >= kWordBase ? 1u : 0u;
    words_[k] = sum - carry * static_cast<std::uint32_t>(kWordBase);
  }
  fraction_ = fraction;
  std::size_t count = std::max(count_, n.count_);
  if (carry != 0) {
    if (used == kWords) {
      SetLargest();
      if (!anyLargest) WarnSaturated("a sum");
      return;
    }
    words_[used] = 1;
  }
  if (count < kMaxGroups && Whole(count) != 0) ++count;
  count_ = static_cast<std::uint8_t>(count);
}

void BigNumber::SubtractMagnitude(const BigNumber& n) {
  const std::size_t used = std::max<std::size_t>((count_ + 2u) / 3u, (n.count_ + 2u) / 3u);
  float fraction = fraction_ - n.fraction_;
  std::uint32_t borrow = 0;
  if (fraction < 0.0f) {
    fraction += 1.0f;
    borrow = 1;
    // A difference a hair below a whole unit rounds to it.
    if (fraction >= 1.0f) {
      fraction = 0.0f;
      borrow = 0;
    }
  }
  for (std::size_t k = 0; k < used; ++k) {
    const std::uint32_t take = n.words_[k] + borrow;
    borrow = words_[k] < take ? 1u : 0u;
    words_[k] = words_[k] + borrow * static_cast<std::uint32_t>(kWordBase) - take;
  }
  if (borrow != 0) {
    // n was the larger: amounts are never negative.
    Clear();
    count_ = 1;
    return;
  }
  fraction_ = fraction;
  RecountFrom(used == 0 ? 0 : used - 1);
}

void BigNumber::Add(const BigNumber& n) {
  if (n.count_ == 0) return;
  if (n.sign < 0) {
    SubtractMagnitude(n);
  } else {
    AddMagnitude(n);
  }
}

void BigNumber::Subtract(const BigNumber& n) {
  if (n.count_ == 0) return;
  if (n.sign < 0) {
    AddMagnitude(n);
  } else {
    SubtractMagnitude(n);
  }
}

BigNumber& BigNumber::Multiple(float num) {
  if (count_ == 0) return *this;
  if (!(num > 0.0f) || std::isinf(num)) {
    MultiplyByEdge(num);
    return *this;
  }
  if (IsZero()) {
    Clear();
    return *this;
  }
  const Factor& factor = FactorOf(num);
  // Most factors lie between 10^-9 and 10^9 and shift the product by no word or one word down;
  // below 52 groups such a product cannot overflow.
  if (factor.m > kMaxSingle || factor.shift < -1 || factor.shift > 0 || count_ > 51) {
    MultiplyInGeneral(factor.m, factor.shift, factor.value);
    return *this;
  }
  const std::size_t used = (count_ + 2u) / 3u;
  const std::size_t down = factor.shift == 0 ? 0 : 1;
  const std::uint64_t below =
      factor.m <= kMaxNarrow ? MultiplyWordsInPlace<true>(words_.data(), used, factor.m, down)
                             : MultiplyWordsInPlace<false>(words_.data(), used, factor.m, down);
  double fraction = static_cast<double>(fraction_) * factor.value;
  const std::size_t top = used + 1 - down;
  if (down == 1) fraction += static_cast<double>(below) * 1e-9;
  // The old fraction's share (below the factor) and the words shifted below word 0.
  if (fraction >= 1.0) {
    const auto whole = static_cast<std::uint64_t>(fraction);
    fraction -= static_cast<double>(whole);
    AddWhole(whole, 0);
  }
  float stored = static_cast<float>(fraction);
  if (stored >= 1.0f) {
    stored = 0.0f;
    AddWhole(1, 0);
  }
  fraction_ = stored;
  // One word more for a carry of the fraction's share.
  RecountFrom(std::min<std::size_t>(top + 1, kWords - 1));
  if (IsZero()) Clear();
  return *this;
}

void BigNumber::MultiplyByEdge(float num) {
  if (num == 0.0f) {
    Clear();
  } else if (num > 0.0f) {
    // Infinity: nothing but zero stays below the ceiling.
    if (IsZero()) {
      Clear();
      return;
    }
    if (!IsLargest()) WarnSaturated("a product");
    SetLargest();
  } else {
    engine::Log::Errorf("BigNumber: cannot multiply by {}; the value is kept", num);
  }
}

void BigNumber::MultiplyInGeneral(std::uint64_t m, int shift, double value) {
  const bool wasLargest = IsLargest();
  const std::size_t used = (count_ + 2u) / 3u;

  // The exact product of the whole part, before the factor's shift by whole words.
  std::array<std::uint64_t, kWords + 3> product;
  std::size_t productWords = used + 2;
  if (m <= kMaxSingle) {
    MultiplyWords(words_.data(), used, m, product.data());
  } else {
    // m = high × 10^9 + low: two exact products, the high one a word up.
    std::array<std::uint64_t, kWords + 3> upper;
    MultiplyWords(words_.data(), used, m % kWordBase, product.data());
    MultiplyWords(words_.data(), used, m / kWordBase, upper.data());
    product[productWords] = 0;
    std::uint64_t carry = 0;
    for (std::size_t j = 1; j <= productWords; ++j) {
      const std::uint64_t sum = product[j] + upper[j - 1] + carry;
      carry = sum / kWordBase;
      product[j] = sum % kWordBase;
    }
    ++productWords;
  }

  // Words shifted below word 0 become the fraction; words shifted beyond the top overflow.
  bool overflow = false;
  double fraction = 0.0;
  words_.fill(0);
  for (std::size_t j = 0; j < productWords; ++j) {
    if (product[j] == 0) continue;
    const long long to = static_cast<long long>(j) + shift;
    if (to >= static_cast<long long>(kWords)) {
      overflow = true;
    } else if (to >= 0) {
      words_[static_cast<std::size_t>(to)] = static_cast<std::uint32_t>(product[j]);
    } else if (to > -4) {
      fraction += static_cast<double>(product[j]) * kBelowWord[static_cast<std::size_t>(-to)];
    }
  }
  // The old fraction's share, below the factor itself: its whole part joins the words.
  double share = static_cast<double>(fraction_) * value;
  if (share >= 1e18) {
    for (std::size_t k = 0; share >= 1.0 && !overflow; ++k) {
      const double word = std::fmod(share, static_cast<double>(kWordBase));
      overflow = k >= kWords || !AddWhole(static_cast<std::uint64_t>(word), k);
      share = std::floor(share / static_cast<double>(kWordBase));
    }
    share = 0.0;
  }
  fraction += share;
  if (fraction >= 1.0) {
    const auto whole = static_cast<std::uint64_t>(fraction);
    fraction -= static_cast<double>(whole);
    overflow = !AddWhole(whole, 0) || overflow;
  }
  float stored = static_cast<float>(fraction);
  if (stored >= 1.0f) {
    stored = 0.0f;
    overflow = !AddWhole(1, 0) || overflow;
  }
  if (overflow) {
    SetLargest();
    if (!wasLargest) WarnSaturated("a product");
    return;
  }
  fraction_ = stored;
  const std::size_t top =
      std::min<std::size_t>(kWords - 1, static_cast<std::size_t>(std::max<long long>(
                                            0, static_cast<long long>(productWords) + shift)));
  RecountFrom(top);
  if (IsZero()) Clear();
}

int BigNumber::CompareTo(const BigNumber& n) const {
  // The top group of a number with two or more groups is not zero, so more groups is more.
  if (count_ != n.count_ && (count_ > 1 || n.count_ > 1)) return count_ > n.count_ ? 1 : -1;
  for (std::size_t k = (std::max(count_, n.count_) + 2u) / 3u; k-- > 0;) {
    if (words_[k] != n.words_[k]) return words_[k] > n.words_[k] ? 1 : -1;
  }
  if (fraction_ != n.fraction_) return fraction_ > n.fraction_ ? 1 : -1;
  return 0;
}

float BigNumber::GetPercentage(const BigNumber& n) const {
  if (n.count_ == 0 || n.count_ < count_) return 1.0f;
  if (count_ == 0 || n.count_ > count_ + 1) return 0.0f;
  const std::size_t k = n.count_;
  const float base = static_cast<float>(kBase);
  float denominator = n[k - 1] * base + (k >= 2 ? n[k - 2] : 0.0f);
  if (denominator == 0.0f) return 1.0f;
  float numerator = (count_ == k ? (*this)[k - 1] * base : 0.0f) + (k >= 2 ? (*this)[k - 2] : 0.0f);
  return numerator / denominator;
}

BigNumberShorten BigNumber::ShortenFloatValue() const {
  BigNumberShorten result;
  if (count_ == 0) return result;
  result.Unit = static_cast<int>(count_) - 1;
  float value = (*this)[count_ - 1u];
  if (count_ >= 2) {
    value += std::trunc((*this)[count_ - 2u] / static_cast<float>(kBase) * 100.0f) / 100.0f;
  }
  result.Value = value;
  return result;
}

namespace {

// "{0," for group 0 and "{t" + unit name + "," above it, padded for fixed-size copies.
struct Prefix {
  char text[8];
  std::uint8_t length;
};

// The decimal digits of 0..999, padded likewise.
struct Digits {
  char text[4];
  std::uint8_t length;
};

const std::array<Prefix, BigNumber::kMaxGroups>& Prefixes() {
  static const std::array<Prefix, BigNumber::kMaxGroups> table = [] {
    std::array<Prefix, BigNumber::kMaxGroups> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const std::string text = i == 0 ? std::string("{0,") : "{t" + NumUtils::TB[i] + ",";
      std::memcpy(t[i].text, text.data(), text.size());
      t[i].length = static_cast<std::uint8_t>(text.size());
    }
    return t;
  }();
  return table;
}

constexpr std::array<Digits, 1000> kDigits = [] {
  std::array<Digits, 1000> t{};
  for (int v = 0; v < 1000; ++v) {
    auto& d = t[static_cast<std::size_t>(v)];
    if (v >= 100) {
      d = {{static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
            static_cast<char>('0' + v % 10), 0},
           3};
    } else if (v >= 10) {
      d = {{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10), 0, 0}, 2};
    } else {
      d = {{static_cast<char>('0' + v), 0, 0, 0}, 1};
    }
  }
  return t;
}();

}  // namespace

std::string BigNumber::ToStringWithoutUnit() const {
  if (count_ == 0) return "[]";
  const auto& prefixes = Prefixes();
  // Ten characters at most per pair ("{tZZ,999},"), plus room for the padded copies.
  char text[kMaxGroups * 10 + 16];
  char* p = text;
  *p++ = '[';
  const auto pair = [&](std::size_t i, std::uint32_t value) {
    std::memcpy(p, prefixes[i].text, sizeof prefixes[i].text);
    p += prefixes[i].length;
    const Digits& d = kDigits[value];
    std::memcpy(p, d.text, sizeof d.text);
    p += d.length;
    std::memcpy(p, "},", 2);
    p += 2;
  };
  // The top word may hold fewer than three groups; the words below it hold three each.
  std::size_t k = (count_ - 1u) / 3u;
  const std::uint32_t top = words_[k];
  switch (count_ - 3u * k) {
    case 3:
      pair(3 * k + 2, top / 1'000'000u);
      [[fallthrough]];
    case 2:
      pair(3 * k + 1, top / kBase % kBase);
      [[fallthrough]];
    default:
      pair(3 * k, top % kBase);
  }
  while (k-- > 0) {
    const std::uint32_t w = words_[k];
    pair(3 * k + 2, w / 1'000'000u);
    pair(3 * k + 1, w / kBase % kBase);
    pair(3 * k, w % kBase);
  }
  p[-1] = ']';
  return std::string(text, static_cast<std::size_t>(p - text));
}

bool BigNumber::operator==(const BigNumber& other) const {
  return count_ == other.count_ && fraction_ == other.fraction_ && words_ == other.words_;
}

}  // namespace Orvane
