#include "data/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "data/NumUtils.h"

namespace Orvane {

namespace {

constexpr float kBase = 1000.0f;

// The quotient of a carry is taken through a 7-significant-digit decimal before flooring, so a
// group a hair below the next thousand carries as if it had reached it.
float FloorAtSevenDigits(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                              std::chars_format::scientific, 6);
  double rounded = 0.0;
  std::from_chars(buffer, result.ptr, rounded);
  return static_cast<float>(std::floor(rounded));
}

}  // namespace

BigNumber::BigNumber(int num) {
  while (num > 0) {
    data_[count_++] = static_cast<float>(num % NumUtils::BASE);
    num /= NumUtils::BASE;
  }
}

void BigNumber::SetData(std::span<const float> groups) {
  count_ = std::min(groups.size(), kMaxGroups);
  std::copy_n(groups.begin(), count_, data_.begin());
  // Everything above the 57th group is folded into it, as the arithmetic does.
  float scale = 1.0f;
  for (std::size_t i = kMaxGroups; i < groups.size(); ++i) {
    scale *= kBase;
    data_[kMaxGroups - 1] += groups[i] * scale;
  }
}

std::vector<float> BigNumber::GetData() const {
  return std::vector<float>(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(count_));
}

void BigNumber::GrowTo(std::size_t count) {
  while (count_ < count) data_[count_++] = 0.0f;
}

void BigNumber::CarryUp(bool clampNegative) {
  for (std::size_t i = 0; i < count_ && i < kMaxGroups - 1; ++i) {
    if (clampNegative && data_[i] < 0.0f) {
      // The lending in Add only reaches one group up; 1 000 000 - 1 must borrow across a
      // zero group instead of losing the thousands.
      if (i + 1 < count_) {
        float borrow = std::ceil(-data_[i] / kBase);
        data_[i] += borrow * kBase;
        data_[i + 1] -= borrow;
      } else {
        data_[i] = 0.0f;
      }
    }
    if (data_[i] >= kBase) {
      GrowTo(i + 2);
      if (data_[i] < 2.0f * kBase) {
        // The usual carry after the advance lending; exactly what the general form gives.
        data_[i + 1] += 1.0f;
        data_[i] -= kBase;
      } else {
        data_[i + 1] += std::floor(data_[i] / kBase);
        data_[i] = std::fmod(data_[i], kBase);
      }
    }
  }
}

void BigNumber::AddScaled(const BigNumber& n, float factor) {
  if (n.count_ == 0) return;
  if (&n == this) {
    // Adding a number to itself must read the addend before it changes.
    const BigNumber copy = n;
    AddScaled(copy, factor);
    return;
  }
  const BigNumber& src = n;
  GrowTo(src.count_);
  for (std::size_t i = 0; i < src.count_; ++i) {
    data_[i] += src.data_[i] * factor;
    // Lend one from the next group in advance; the carries below repay it, so a
    // non-negative difference needs no borrow pass.
    if (i + 1 < count_) {
      data_[i + 1] -= 1.0f;
      data_[i] += kBase;
    }
  }
  CarryUp(true);
  if (data_[count_ - 1] < 0.0f) sign = -1;
  Refresh();
}

void BigNumber::Add(const BigNumber& n) { AddScaled(n, static_cast<float>(n.sign)); }

void BigNumber::Subtract(const BigNumber& n) {
  if (IsBelow(n)) {
    count_ = 1;
    data_[0] = 0.0f;
    return;
  }
  AddScaled(n, static_cast<float>(-n.sign));
}

BigNumber& BigNumber::Multiple(float num) {
  // Only the groups the product can reach need clearing.
  std::array<float, kCapacity> r;
  std::fill_n(r.begin(), std::min(count_ + 1, kCapacity), 0.0f);
  std::size_t rc = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    rc = std::max(rc, i + 1);
    r[i] = data_[i] * num + r[i];
    if (r[i] > kBase) {
      rc = std::max(rc, i + 2);
      r[i + 1] += FloorAtSevenDigits(r[i] / kBase);
      r[i] = std::fmod(r[i], kBase);
    }
  }
  while (rc > kMaxGroups) {
    r[rc - 2] += r[rc - 1] * kBase;
    r[rc - 1] = 0.0f;
    --rc;
  }
  while (rc > 0 && r[rc - 1] == 0.0f) --rc;
  // A top group below one is pushed down into the group beneath it.
  while (rc >= 2 && r[rc - 1] > 0.0f && r[rc - 1] < 1.0f) {
    float top = r[rc - 1];
    if (rc > 2) {
      float s = top + r[rc - 2] / kBase;
      if (s > 1.0f) {
        r[rc - 1] = std::floor(s);
        r[rc - 2] = (s - std::floor(s)) * kBase;
        continue;
      }
    }
    r[rc - 1] = 0.0f;
    --rc;
    r[rc - 1] += top * kBase;
  }
  std::copy_n(r.begin(), rc, data_.begin());
  count_ = rc;
  return *this;
}

bool BigNumber::IsBelow(const BigNumber& n) const {
  // By value: top zero groups (which a read text may leave) do not count.
  std::size_t mine = count_;
  while (mine > 0 && data_[mine - 1] == 0.0f) --mine;
  std::size_t theirs = n.count_;
  while (theirs > 0 && n.data_[theirs - 1] == 0.0f) --theirs;
  if (mine != theirs) return mine < theirs;
  for (std::size_t i = mine; i-- > 0;) {
    if (data_[i] != n.data_[i]) return data_[i] < n.data_[i];
  }
  return false;
}

int BigNumber::CompareTo(const BigNumber& n) const {
  if (n.count_ == 0) return 1;
  if (count_ != n.count_) return count_ > n.count_ ? 1 : -1;
  for (std::size_t i = count_; i-- > 0;) {
    if (data_[i] > n.data_[i]) return 1;
    if (data_[i] < n.data_[i]) return -1;
  }
  return 0;
}

float BigNumber::GetPercentage(const BigNumber& n) const {
  if (n.count_ == 0 || n.count_ < count_) return 1.0f;
  if (count_ == 0 || n.count_ > count_ + 1) return 0.0f;
  const std::size_t k = n.count_;
  float denominator = n.data_[k - 1] * kBase + (k >= 2 ? n.data_[k - 2] : 0.0f);
  if (denominator == 0.0f) return 1.0f;
  float numerator = (count_ == k ? data_[k - 1] * kBase : 0.0f) + (k >= 2 ? data_[k - 2] : 0.0f);
  return numerator / denominator;
}

void BigNumber::Refresh() {
  for (std::size_t i = count_; i-- > 1;) {
    float whole = std::floor(data_[i]);
    float fraction = data_[i] - whole;
    if (fraction > 0.0f && fraction < 1.0f) {
      data_[i - 1] += std::nearbyint(fraction * kBase);
      data_[i] = whole;
    }
  }
  while (count_ > 1 && data_[count_ - 1] == 0.0f) --count_;
}

BigNumberShorten BigNumber::ShortenFloatValue() const {
  BigNumberShorten result;
  if (count_ == 0) return result;
  result.Unit = static_cast<int>(count_) - 1;
  float value = data_[count_ - 1];
  if (count_ >= 2) value += std::trunc(data_[count_ - 2] / kBase * 100.0f) / 100.0f;
  result.Value = value;
  return result;
}

std::string BigNumber::ToStringWithoutUnit() const {
  std::string text = "[";
  for (std::size_t i = count_; i-- > 0;) {
    if (i + 1 != count_) text += ',';
    text += '{';
    if (i == 0) {
      text += '0';
    } else {
      text += 't';
      text += NumUtils::TB[i];
    }
    text += ',';
    double value = static_cast<double>(data_[i]);
    value = (i == 0) ? std::floor(value) : std::nearbyint(value * 100.0) / 100.0;
    text += NumUtils::DoubleToString(value);
    text += '}';
  }
  text += ']';
  return text;
}

bool BigNumber::operator==(const BigNumber& other) const {
  return count_ == other.count_ &&
         std::equal(data_.begin(), data_.begin() + count_, other.data_.begin());
}

}  // namespace Orvane
