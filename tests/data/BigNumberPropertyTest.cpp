/*
 * Draws random amounts from fixed seeds, runs them through BigNumber's compare, add, subtract,
 * multiply and text round trip, and holds the results against slow models. Amounts supplies
 * groups, fractions and factors, Make turns them into a BigNumber, and Normal and WholeOf examine
 * what comes out. Whole groups have to match exactly in all but one product test, which allows a
 * relative error. Fractions are single precision and mostly get a small tolerance, so rounds where
 * rounding could decide a carry or borrow are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

// Random amounts checked against a plain reference: whole base-1000 digits held in a list and
// added, subtracted and compared digit by digit, and long double for products.
namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

constexpr int kRounds = 20000;

struct Reference {
  std::vector<int> groups;  // whole groups, lowest first, no top zero
  double fraction = 0.0;    // below one unit of group 0
};

// Zero ends up as an empty list. CompareWhole depends on this form, since it looks at the lengths
// first.
void Trim(std::vector<int>& g) {
  while (!g.empty() && g.back() == 0) g.pop_back();
}

int CompareWhole(const std::vector<int>& a, const std::vector<int>& b) {
  // Without top zeros the longer list is the larger number whatever its digits: {0, 1} is 1000 and
  // beats {999}.
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  }
  return 0;
}

int Compare(const Reference& a, const Reference& b) {
  // A fraction is below one unit, so it can decide only between equal whole parts.
  if (int c = CompareWhole(a.groups, b.groups); c != 0) return c;
  if (a.fraction != b.fraction) return a.fraction > b.fraction ? 1 : -1;
  return 0;
}

// The extra group takes the last carry and Trim removes it when unused. {999, 999} + {1} gives 0
// carry 1, 0 carry 1, then 1, so {0, 0, 1}. The carry passed in is the whole unit that two
// fractions can make together.
std::vector<int> AddWhole(const std::vector<int>& a, const std::vector<int>& b, int carry) {
  std::vector<int> r(std::max(a.size(), b.size()) + 1, 0);
  for (std::size_t i = 0; i < r.size(); ++i) {
    int s = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
    r[i] = s % 1000;
    carry = s / 1000;
  }
  Trim(r);
  return r;
}

// a - b for a >= b.
std::vector<int> SubtractWhole(const std::vector<int>& a, const std::vector<int>& b, int borrow) {
  std::vector<int> r(a.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A digit below zero takes 1000 from the next group: for {0, 5} - {1} the first digit is -1,
    // stored as 999 with a borrow, and the next is 5 - 1 = 4. The borrow passed in comes from the
    // fractions.
    int s = a[i] - borrow - (i < b.size() ? b[i] : 0);
    borrow = s < 0 ? 1 : 0;
    r[i] = s + 1000 * borrow;
  }
  Trim(r);
  return r;
}

// Builds the value from the top group down. A number of dozens of groups has more digits than long
// double keeps, so the result suits a relative comparison, not an exact one.
long double Value(const BigNumber& n) {
  long double v = 0;
  for (std::size_t i = n.Count(); i-- > 0;) v = v * 1000 + n.Whole(i);
  return v + n.Fraction();
}

// Whole leaves out the fraction, and Trim turns a zero held as one group of 0 into the empty list
// the reference uses.
std::vector<int> WholeOf(const BigNumber& n) {
  std::vector<int> g;
  for (std::size_t i = 0; i < n.Count(); ++i) g.push_back(static_cast<int>(n.Whole(i)));
  Trim(g);
  return g;
}

// Every group below 1000, every group above the first whole, no zero top group.
::testing::AssertionResult Normal(const BigNumber& n) {
  const std::vector<float> g = n.GetData();
  if (g.size() > BigNumber::kMaxGroups) return ::testing::AssertionFailure() << "too many groups";
  if (n.Fraction() < 0.0f || n.Fraction() >= 1.0f) {
    return ::testing::AssertionFailure() << "fraction " << n.Fraction();
  }
  for (std::size_t i = 0; i < g.size(); ++i) {
    // Floats just below 1000 lie about 0.00006 apart, so 999 with a fraction such as 0.99999 reads
    // as exactly 1000 in group 0. The range test is written negated so that NaN, which fails each
    // comparison, is reported as well.
    if (!(g[i] >= 0.0f && g[i] < 1000.0f) && !(i == 0 && g[i] == 1000.0f)) {
      return ::testing::AssertionFailure() << "group " << i << " is " << g[i];
    }
    if (i > 0 && g[i] != std::floor(g[i])) {
      return ::testing::AssertionFailure() << "group " << i << " is " << g[i];
    }
  }
  if (g.size() >= 2 && g.back() == 0.0f) return ::testing::AssertionFailure() << "top zero";
  return ::testing::AssertionSuccess();
}

class Amounts {
 public:
  explicit Amounts(unsigned seed) : rng_(seed) {}

  // Whole groups of a random length up to `most` (small lengths more often).
  std::vector<int> Whole(std::size_t most) {
    const std::size_t length =
        Pick(0, 3) == 0 ? Pick(1, most) : Pick(1, std::min<std::size_t>(most, 6));
    std::vector<int> g(length);
    for (int& x : g) x = static_cast<int>(Pick(0, 999));
    // The top group is never 0, so the list has exactly the drawn length and needs no Trim.
    g.back() = static_cast<int>(Pick(1, 999));
    return g;
  }

  float Fraction() {
    // Exact zero gets half the draws because a random float would hardly ever hit it.
    return Pick(0, 1) == 0 ? 0.0f : std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
  }

  // A factor from 1e-6 to 1e6, or a decimal with two places as prices and boosts use.
  float Factor() {
    if (Pick(0, 1) == 0) return static_cast<float>(Pick(1, 1000)) / 100.0f;
    return std::pow(10.0f, std::uniform_real_distribution<float>(-6.0f, 6.0f)(rng_));
  }

  std::size_t Pick(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(rng_);
  }

 private:
  std::mt19937_64 rng_;
};

// The fraction is added as an amount of its own. Packed into the float of group 0, a value like
// 999.3 would keep its fraction only to about 0.00006.
BigNumber Make(const std::vector<int>& whole, float fraction) {
  std::vector<float> g(whole.begin(), whole.end());
  BigNumber n;
  n.SetData(g);
  if (fraction > 0.0f) {
    BigNumber f;
    f.SetData(std::vector<float>{fraction});
    n.Add(f);
  }
  return n;
}

// Takes the fraction back from the finished number instead of the drawn float, so the reference
// contains any rounding that building it caused.
Reference Read(const std::vector<int>& whole, const BigNumber& made) {
  return {whole, static_cast<double>(made.Fraction())};
}

TEST(BigNumberPropertyTest, CompareAgreesWithTheValue) {
  Amounts amounts(12);
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int> a = amounts.Whole(57);
    std::vector<int> b = a;
    switch (amounts.Pick(0, 3)) {
      case 0:
        b = amounts.Whole(57);
        break;
      case 1:
        // Differs in one group only.
        b[amounts.Pick(0, b.size() - 1)] = static_cast<int>(amounts.Pick(0, 999));
        // The top group may just have been set to 0, and the reference list must lose it before
        // lengths are compared.
        Trim(b);
        break;
      case 2:
        b = AddWhole(a, {1}, 0);
        // One more than 57 groups of 999 needs a 58th group, which BigNumber cannot hold, so that
        // round compares equal whole parts.
        if (b.size() > 57) b = a;
        break;
      default:
        break;  // equal whole parts, the fractions decide
    }
    const BigNumber x = Make(a, amounts.Fraction());
    const BigNumber y = Make(b, amounts.Fraction());
    const int expected = Compare(Read(a, x), Read(b, y));
    ASSERT_EQ(x.CompareTo(y), expected)
        << x.ToStringWithoutUnit() << " vs " << y.ToStringWithoutUnit();
    // Swapping the sides must flip the sign, and equality must agree with a result of 0.
    ASSERT_EQ(y.CompareTo(x), -expected);
    ASSERT_EQ(x == y, expected == 0);
  }
}

TEST(BigNumberPropertyTest, AddAndSubtractAgreeWithTheDigitsAndUndoEachOther) {
  Amounts amounts(34);
  for (int round = 0; round < kRounds; ++round) {
    // Two numbers of at most 56 groups add up to at most 57, so the sum never meets the ceiling.
    const std::vector<int> a = amounts.Whole(56);
    const std::vector<int> b = amounts.Whole(56);
    const BigNumber x = Make(a, amounts.Fraction());
    const BigNumber y = Make(b, amounts.Fraction());
    const double fractions = static_cast<double>(x.Fraction()) + y.Fraction();
    // Too close to a whole unit for the carry to be certain in single precision.
    if (std::abs(fractions - 1.0) < 1e-6) continue;

    BigNumber sum = x;
    sum.Add(y);
    ASSERT_TRUE(Normal(sum)) << sum.ToStringWithoutUnit();
    // Fractions that reach one unit carry into the digits: 0.7 + 0.6 carries 1 and leaves 0.3.
    ASSERT_EQ(WholeOf(sum), AddWhole(a, b, fractions >= 1.0 ? 1 : 0)) << sum.ToStringWithoutUnit();
    ASSERT_NEAR(sum.Fraction(), fractions - std::floor(fractions), 1e-6);

    BigNumber back = sum;
    // Any carry made by the addition has to come back as a borrow for x to reappear.
    back.Subtract(y);
    ASSERT_TRUE(Normal(back));
    ASSERT_EQ(WholeOf(back), WholeOf(x)) << back.ToStringWithoutUnit();
    ASSERT_NEAR(back.Fraction(), x.Fraction(), 1e-6);

    // The smaller from the larger is their difference; the larger from the smaller is zero.
    const bool xLarger = x.CompareTo(y) >= 0;
    const BigNumber& larger = xLarger ? x : y;
    const BigNumber& smaller = xLarger ? y : x;
    const double fractionDifference = static_cast<double>(larger.Fraction()) - smaller.Fraction();
    // A difference this little below zero would need a borrow that single-precision rounding may
    // swallow, so the expected digits are not certain.
    if (fractionDifference < 0.0 && fractionDifference > -1e-6) continue;
    BigNumber difference = larger;
    difference.Subtract(smaller);
    ASSERT_TRUE(Normal(difference));
    // A negative fraction difference costs one unit: 5.2 - 3.7 has fractions differing by -0.5, so
    // the whole part is 5 - 3 - 1 = 1 and the fraction 0.5.
    ASSERT_EQ(WholeOf(difference),
              SubtractWhole(WholeOf(larger), WholeOf(smaller), fractionDifference < 0.0 ? 1 : 0));
    ASSERT_NEAR(difference.Fraction(), fractionDifference - std::floor(fractionDifference), 1e-6);
    BigNumber clamped = xLarger ? y : x;
    clamped.Subtract(xLarger ? x : y);
    if (x.CompareTo(y) != 0) {
      // Clamping leaves one group of 0, not an empty list.
      ASSERT_EQ(clamped.GetData(), (std::vector<float>{0}));
    }
  }
}

TEST(BigNumberPropertyTest, MultipleAgreesWithTheExactProduct) {
  Amounts amounts(56);
  for (int round = 0; round < kRounds; ++round) {
    // Fifty groups times at most 1e6 need no more than 52, which stays clear of the ceiling.
    const std::vector<int> a = amounts.Whole(50);
    const BigNumber x = Make(a, amounts.Fraction());
    const float factor = amounts.Factor();
    BigNumber product = x;
    product.Multiple(factor);
    ASSERT_TRUE(Normal(product)) << product.ToStringWithoutUnit();
    const long double exact = Value(x) * static_cast<long double>(factor);
    const long double got = Value(product);
    // The relative part allows for rounding in large values. The absolute part is for tiny
    // products, where a millionth of the value would be finer than the fraction can be trusted to.
    ASSERT_LE(std::abs(got - exact), exact * 1e-6L + 1e-6L)
        << x.ToStringWithoutUnit() << " x " << factor << " gave " << product.ToStringWithoutUnit();
  }
}

TEST(BigNumberPropertyTest, MultipleByADecimalIsExact) {
  Amounts amounts(78);
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int> a = amounts.Whole(50);
    const int hundredths = static_cast<int>(amounts.Pick(1, 100000));
    BigNumber product = Make(a, 0.0f);
    product.Multiple(static_cast<float>(hundredths) / 100.0f);
    ASSERT_TRUE(Normal(product));
    // a × hundredths / 100 is a × (10 × hundredths) one group lower, digit by digit.
    std::vector<int> shifted(a.size() + 3, 0);
    long long carry = 0;
    for (std::size_t i = 0; i < shifted.size(); ++i) {
      // The lowest group counts thousandths. For {500} and 250 hundredths, 500 × 2500 is 1250000,
      // so shifted starts {0, 250, 1}: fraction 0 and whole part {250, 1}, which is 500 × 2.5 =
      // 1250. The three spare groups hold the growth and the last carry.
      carry += (i < a.size() ? static_cast<long long>(a[i]) * hundredths * 10 : 0);
      shifted[i] = static_cast<int>(carry % 1000);
      carry /= 1000;
    }
    const double fraction = shifted[0] / 1000.0;
    std::vector<int> whole(shifted.begin() + 1, shifted.end());
    Trim(whole);
    // Exact although a factor like 1.15 has no exact float: the product has to follow the decimal,
    // not the float's binary value.
    ASSERT_EQ(WholeOf(product), whole) << hundredths;
    ASSERT_NEAR(product.Fraction(), fraction, 1e-6) << hundredths;
  }
}

// The groups of the decimal digits × 10^zeros.
std::vector<int> DecimalGroups(const std::string& digits, int zeros) {
  // Groups are cut from the right, three digits at a time, so the top one may be shorter: "12345"
  // with one zero is "123450" and gives {450, 123}.
  std::string all = digits + std::string(static_cast<std::size_t>(zeros), '0');
  std::vector<int> g;
  for (std::size_t end = all.size(); end > 0; end = end >= 3 ? end - 3 : 0) {
    const std::size_t start = end >= 3 ? end - 3 : 0;
    g.push_back(std::stoi(all.substr(start, end - start)));
  }
  Trim(g);
  return g;
}

TEST(BigNumberPropertyTest, MultipleReadsTheFactorAsItsShortestDecimal) {
  Amounts amounts(77);
  std::vector<float> factors;
  // Powers of two are edge cases for the shortest decimal, because the next float below is only
  // half as far away as the next one above.
  for (int k = -60; k <= 60; ++k) factors.push_back(std::ldexp(1.0f, k));
  for (int k = -37; k <= 38; ++k) factors.push_back(std::stof("1e" + std::to_string(k)));
  for (int round = 0; round < kRounds; ++round) {
    std::uint32_t bits = 0;
    // Any float from the smallest normal one to the largest.
    bits = static_cast<std::uint32_t>(amounts.Pick(0x00800000u, 0x7F7FFFFFu));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    factors.push_back(f);
  }
  // 10^60 × factor is whole for every factor above 10^-60.
  std::vector<int> base(21, 0);
  base.back() = 1;
  for (float f : factors) {
    char text[32];
    // Without a precision, to_chars writes the fewest digits that still read back as the same
    // float. Multiple has to use that decimal, so 0.1f counts as 0.1 and not as 0.10000000149.
    const auto end = std::to_chars(text, text + sizeof text, f, std::chars_format::scientific);
    const std::string written(text, end.ptr);
    const std::size_t e = written.find('e');
    std::string digits;
    for (char c : written.substr(0, e)) {
      if (c != '.') digits += c;
    }
    const int exponent = std::stoi(written.substr(e + 1));
    // Turns the written factor into whole digits times a power of ten. 1.25e+02 has digits 125 and
    // exponent 2, so zeros is 2 - 2 + 60 = 60, and 125 × 10^60 is the expected product.
    const int zeros = exponent - static_cast<int>(digits.size() - 1) + 60;
    ASSERT_GE(zeros, 0) << written;
    BigNumber product = Make(base, 0.0f);
    product.Multiple(f);
    ASSERT_EQ(WholeOf(product), DecimalGroups(digits, zeros)) << written;
    ASSERT_EQ(product.Fraction(), 0.0f) << written;
  }
}

TEST(BigNumberPropertyTest, WrittenTextReadsBackAsTheWholeValue) {
  Amounts amounts(90);
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int> a = amounts.Whole(57);
    const BigNumber x = Make(a, amounts.Fraction());
    const std::string text = x.ToStringWithoutUnit();
    const BigNumber read = NumUtils::Parse(text);
    ASSERT_TRUE(Normal(read));
    ASSERT_EQ(WholeOf(read), a) << text;
    // The text carries whole groups only, so the fraction x had is gone after reading.
    ASSERT_EQ(read.Fraction(), 0.0f);
    BigNumber strict;
    ASSERT_TRUE(NumUtils::TryParse(text, strict)) << text;
    ASSERT_EQ(strict, read);
  }
}

}  // namespace
