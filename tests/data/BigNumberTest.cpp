/*
 * Pins BigNumber down with worked cases, where an amount is a list of base-1000 groups, lowest
 * first. Of builds one through SetData and Groups reads it back, so the tables for Add, Subtract
 * and Multiple can be plain lists. Together the cases fix the normal form, the clamp at zero and
 * the ceiling of 57 groups. Tests that count log lines open their LogCapture before the call that
 * may log, since the counts cover what is written while it is alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"
#include "engine/core/Log.h"

namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

std::vector<float> Groups(const BigNumber& n) { return n.GetData(); }

// SetData normalises the list, so an operation under test starts from normal form whatever is
// passed in.
BigNumber Of(const std::vector<float>& groups) {
  BigNumber n;
  n.SetData(groups);
  return n;
}

TEST(BigNumberTest, FromIntSplitsIntoThousands) {
  EXPECT_EQ(Groups(BigNumber(123456)), (std::vector<float>{456, 123}));
  EXPECT_EQ(Groups(BigNumber(1000000)), (std::vector<float>{0, 0, 1}));
  // Zero and negative ints give no groups at all, whereas a subtraction that reaches zero leaves
  // {0}.
  EXPECT_TRUE(BigNumber(0).IsEmpty());
  EXPECT_TRUE(BigNumber(-5).IsEmpty());
}

struct ArithmeticCase {
  std::vector<float> a;
  std::vector<float> b;
  std::vector<float> expected;
};

class AddTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(AddTest, CarriesUpwards) {
  BigNumber a = Of(GetParam().a);
  BigNumber b = Of(GetParam().b);
  a.Add(b);
  EXPECT_EQ(Groups(a), GetParam().expected);
  EXPECT_EQ(a.sign, 1);
}

// Covers a carry running through full groups, a receiver that must grow from one group to four
// ({1} + {999, 999, 999}), and an empty number on either side.
INSTANTIATE_TEST_SUITE_P(Cases, AddTest,
                         testing::Values(ArithmeticCase{{999, 999}, {1}, {0, 0, 1}},
                                         ArithmeticCase{{500}, {500}, {0, 1}},
                                         ArithmeticCase{{}, {7, 3}, {7, 3}},
                                         ArithmeticCase{{5, 1}, {3}, {8, 1}},
                                         ArithmeticCase{{1}, {999, 999, 999}, {0, 0, 0, 1}},
                                         ArithmeticCase{{5}, {}, {5}}));

class SubtractTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(SubtractTest, BorrowsAndNeverGoesNegative) {
  BigNumber a = Of(GetParam().a);
  BigNumber b = Of(GetParam().b);
  a.Subtract(b);
  EXPECT_EQ(Groups(a), GetParam().expected);
  // The argument is checked too: subtracting must not leave its sign changed.
  EXPECT_EQ(b.sign, 1);
  EXPECT_EQ(a.sign, 1);
}

// In {0, 0, 0, 1} - {1, 1}, 1000000000 - 1001 is 999998999: the borrow passes through the zero
// groups and the emptied top group disappears. A result of zero keeps one group.
INSTANTIATE_TEST_SUITE_P(Cases, SubtractTest,
                         testing::Values(ArithmeticCase{{0, 5}, {1}, {999, 4}},
                                         ArithmeticCase{{0, 0, 1}, {1}, {999, 999}},
                                         ArithmeticCase{{0, 0, 0, 1}, {1, 1}, {999, 998, 999}},
                                         ArithmeticCase{{5}, {5}, {0}},
                                         ArithmeticCase{{500, 2}, {600, 1}, {900}},
                                         // A larger subtrahend clamps at zero.
                                         ArithmeticCase{{5, 1}, {0, 2}, {0}},
                                         ArithmeticCase{{5}, {10}, {0}},
                                         ArithmeticCase{{5}, {0, 0, 1}, {0}}));

TEST(BigNumberTest, AddingANumberToItselfDoublesIt) {
  BigNumber a(600);
  // Receiver and argument are the same object, so the groups change while they are being read. 600
  // + 600 has to give 1200, with no group counted after its update.
  a.Add(a);
  EXPECT_EQ(Groups(a), (std::vector<float>{200, 1}));
}

TEST(BigNumberTest, MultipleCarriesAThousandIntoTheNextGroup) {
  BigNumber exact(400);
  exact.Multiple(2.5f);
  // A product of exactly 1000 has to move up a group. Left as {1000} it would have the wrong group
  // count, which comparison and the short text go by.
  EXPECT_EQ(Groups(exact), (std::vector<float>{0, 1}));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(exact), "1K");

  BigNumber over(400);
  over.Multiple(2.6f);
  EXPECT_EQ(Groups(over), (std::vector<float>{40, 1}));
}

// Results that used to come out wrong: an unnormalised product that compared or subtracted
// wrongly, a group of 1000, an over-counted carry.
struct ProductCase {
  std::vector<float> value;
  float factor;
  std::vector<float> expected;
};

class MultipleTest : public testing::TestWithParam<ProductCase> {};

TEST_P(MultipleTest, GivesTheNormalisedProduct) {
  BigNumber n = Of(GetParam().value);
  n.Multiple(GetParam().factor);
  const std::vector<float> groups = Groups(n);
  ASSERT_EQ(groups.size(), GetParam().expected.size());
  // Group 0 is the one that can hold a fraction, so it alone gets a tolerance; the groups above
  // must be exact.
  EXPECT_NEAR(groups[0], GetParam().expected[0], 1e-4f);
  for (std::size_t i = 1; i < groups.size(); ++i) EXPECT_EQ(groups[i], GetParam().expected[i]);
}

// Some products stop just short of a carry: 800 × 2.4999995 is 1999.9996 and must stay {999.9996,
// 1} instead of rounding up to {0, 2}. Large factors move the value by whole groups: 5 × 1e25 is
// 50 × 1000^8, so 50 lands in group 8, and 1e-25 brings it back to 5.
INSTANTIATE_TEST_SUITE_P(Cases, MultipleTest,
                         testing::Values(ProductCase{{0, 0, 2}, 1.15f, {0, 300, 2}},
                                         ProductCase{{0, 400, 1}, 2.5f, {0, 500, 3}},
                                         ProductCase{{800}, 2.4999995f, {999.9996f, 1}},
                                         ProductCase{{500}, 3.9999998f, {999.9999f, 1}},
                                         ProductCase{{500, 2}, 1.15f, {875, 2}},
                                         ProductCase{{0, 0, 0, 0, 400}, 1.15f, {0, 0, 0, 0, 460}},
                                         ProductCase{{789, 456, 123}, 1.15f, {307.35f, 975, 141}},
                                         ProductCase{{0, 0, 1}, 1.0001234f, {123.4f, 0, 1}},
                                         ProductCase{{300}, 1.0f / 3.0f, {100.000002f}},
                                         ProductCase{{0, 1}, 0.001f, {1}},
                                         ProductCase{{5}, 1e12f, {0, 0, 0, 0, 5}},
                                         ProductCase{{5}, 1e25f, {0, 0, 0, 0, 0, 0, 0, 0, 50}},
                                         ProductCase{{0, 0, 0, 0, 0, 0, 0, 0, 50}, 1e-25f, {5}},
                                         ProductCase{{0.5f}, 4.0f, {2}}));

TEST(BigNumberTest, MultipleOfALongNumberKeepsItsGroupCount) {
  // The value has a top group worth 1000^50 and a fraction of a quarter. A floating-point total
  // would lose the low end, yet the fraction has to come out as exactly 0.75.
  std::vector<float> groups(51, 0.0f);
  groups[0] = 0.25f;
  groups[50] = 1.0f;
  BigNumber n = Of(groups);
  n.Multiple(3.0f);
  EXPECT_EQ(n.Count(), 51u);
  EXPECT_EQ(n.Whole(50), 3u);
  EXPECT_EQ(n.Fraction(), 0.75f);
}

TEST(BigNumberTest, AMultipliedCostComparesAndSubtractsByValue) {
  BigNumber cost(2000000);
  // The cost becomes 2300000, or {0, 300, 2}, against gold of {0, 400, 2}. The top groups are
  // equal, so the group below decides, and the difference is {0, 100}.
  cost.Multiple(1.15f);
  const BigNumber gold(2400000);
  EXPECT_EQ(gold.CompareTo(cost), 1);
  EXPECT_EQ(cost.CompareTo(gold), -1);
  BigNumber rest = gold;
  rest.Subtract(cost);
  EXPECT_EQ(Groups(rest), (std::vector<float>{0, 100}));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(cost), "2.3M");
}

TEST(BigNumberTest, MultipleByABadFactorKeepsTheValue) {
  for (float bad : {-2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // A new capture for each factor, so one refusal has to produce exactly one line.
    engine::LogCapture log;
    BigNumber n(1234);
    n.Multiple(bad);
    EXPECT_EQ(n, BigNumber(1234)) << bad;
    EXPECT_EQ(log.Count("cannot multiply"), 1u) << bad;
  }
}

TEST(BigNumberTest, MultipleByZeroLeavesNoGroups) {
  BigNumber n(5);
  n.Multiple(0.0f);
  // Multiplying by zero leaves an empty number, not {0}; both are shown as "0".
  EXPECT_TRUE(n.IsEmpty());
  EXPECT_EQ(NumUtils::SimpleToNormalValue(n), "0");
}

TEST(BigNumberTest, MultipleReturnsTheReceiverAndCloneKeepsTheOriginal) {
  BigNumber cost(1500);
  // Multiple changes its receiver in place, so the clone is what keeps cost at 1500. The returned
  // receiver is what allows the chain.
  BigNumber doubled = cost.Clone().Multiple(2.0f);
  EXPECT_EQ(Groups(cost), (std::vector<float>{500, 1}));
  EXPECT_EQ(Groups(doubled), (std::vector<float>{0, 3}));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(doubled), "3K");
}

TEST(BigNumberTest, MultiplePushesAFractionalTopDown) {
  // Half of one thousand is no whole group 1, so the 0.5 moves down as 500 and the empty top group
  // is dropped.
  BigNumber two = Of(std::vector<float>{0, 1});
  two.Multiple(0.5f);
  EXPECT_EQ(Groups(two), (std::vector<float>{500}));

  BigNumber three = Of(std::vector<float>{0, 500, 1});
  three.Multiple(0.5f);  // 750 000: the top 0.5 joins the group below
  EXPECT_EQ(Groups(three), (std::vector<float>{0, 750}));
}

TEST(BigNumberTest, ProductsBeyondTheTopUnitStayAtTheLargestValue) {
  std::vector<float> full(57, 0.0f);
  // Group 56 is the last one. Ten times 999 there is 9990, which would need a group 57.
  full[56] = 999;
  engine::LogCapture log;
  BigNumber n = Of(full);
  n.Multiple(10.0f);
  EXPECT_EQ(n, BigNumber::Largest());
  EXPECT_EQ(NumUtils::SimpleToNormalValue(n), "999.9ZZ");
  EXPECT_EQ(log.Count("beyond the largest"), 1u);
  // Already at the ceiling: no further line.
  n.Multiple(10.0f);
  n.Multiple(std::numeric_limits<float>::infinity());
  EXPECT_EQ(n, BigNumber::Largest());
  EXPECT_EQ(log.Count("beyond the largest"), 1u);

  BigNumber small(3);
  // An infinite factor also lifts a small amount straight to the ceiling.
  small.Multiple(std::numeric_limits<float>::infinity());
  EXPECT_EQ(small, BigNumber::Largest());
  const BigNumber largest = BigNumber::Largest();
  // The ceiling consists of ordinary digits; infinity must not end up in a group.
  for (float g : largest.Groups()) EXPECT_TRUE(std::isfinite(g));
}

TEST(BigNumberTest, CompareToWeighsGroupCountFirst) {
  struct Case {
    std::vector<float> a, b;
    int expected;
  };
  // An empty number and {0} are both zero and compare equal. {5, 1} is 1005 and beats {999} by its
  // extra group, and {0.25} against {0.5} is settled by the fraction.
  for (const Case& c :
       {Case{{5, 1}, {999}, 1}, Case{{999}, {5, 1}, -1}, Case{{5, 1}, {5, 1}, 0},
        Case{{4, 2}, {5, 1}, 1}, Case{{5}, {}, 1}, Case{{}, {5}, -1}, Case{{0}, {}, 0},
        Case{{}, {}, 0}, Case{{0.5f}, {0}, 1}, Case{{0.25f}, {0.5f}, -1}}) {
    BigNumber a = Of(c.a);
    BigNumber b = Of(c.b);
    EXPECT_EQ(a.CompareTo(b), c.expected);
  }
}

TEST(BigNumberTest, GetPercentageUsesTheTopTwoGroups) {
  EXPECT_FLOAT_EQ(BigNumber(500).GetPercentage(BigNumber(1000)), 0.5f);
  // Two groups apart, the smaller number counts as nothing.
  EXPECT_FLOAT_EQ(BigNumber(5).GetPercentage(BigNumber(1000000)), 0.0f);
  EXPECT_FLOAT_EQ(BigNumber(2000).GetPercentage(BigNumber(1000)), 2.0f);
  // Not a plain quotient: 2000 over 1000 gives 2, but 5000 over 7, which has a group more than its
  // divisor, gives 1. An empty divisor also gives 1.
  EXPECT_FLOAT_EQ(BigNumber(5000).GetPercentage(BigNumber(7)), 1.0f);
  EXPECT_FLOAT_EQ(BigNumber(5).GetPercentage(BigNumber()), 1.0f);
  EXPECT_FLOAT_EQ(BigNumber().GetPercentage(BigNumber(5)), 0.0f);
}

TEST(BigNumberTest, SetDataMovesFractionsDownAndStripsTopZeros) {
  struct Case {
    std::vector<float> groups, expected;
  };
  // Fractions above group 0 move down times 1000: {12.75, 2.25} puts 250 into group 0, making
  // 262.75. An oversized group carries up, so {1500, 999} becomes {500, 0, 1}. A negative group
  // counts as 0, and an all-zero list keeps one group while an empty one stays empty.
  for (const Case& c : {Case{{0, 2.5f, 0, 0}, {500, 2}}, Case{{0, 0, 2.3f}, {0, 300, 2}},
                        Case{{1500, 999}, {500, 0, 1}}, Case{{0, 0, 0}, {0}}, Case{{}, {}},
                        Case{{-5, 3}, {0, 3}}, Case{{12.75f, 2.25f}, {262.75f, 2}}}) {
    EXPECT_EQ(Groups(Of(c.groups)), c.expected);
  }
  BigNumber kept;
  // SetData replaces the groups and leaves the sign as it was.
  kept.sign = -1;
  kept.SetData(std::vector<float>{5});
  EXPECT_EQ(kept.sign, -1);
}

TEST(BigNumberTest, ShortenFloatValueTruncatesToTwoDecimals) {
  auto s = BigNumber(1234).ShortenFloatValue();
  EXPECT_EQ(s.Unit, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(s.Value), 1.23f);
  // The text holds the unit index, the value, the unit name with a leading t and the bare name.
  EXPECT_EQ(BigNumber(2500).ShortenFloatValue().ToString2(), "[{1,2.5,tK,K}]");
}

TEST(BigNumberTest, SumsBeyondTheTopUnitStayAtTheLargestValue) {
  // Every group 999 is the largest value.
  EXPECT_EQ(Of(std::vector<float>(57, 999.0f)), BigNumber::Largest());
  BigNumber n = BigNumber::Largest();
  n.Subtract(BigNumber(1));
  EXPECT_EQ(n.Whole(0), 998u);
  engine::LogCapture log;
  // Group 0 goes from 998 to 1003, and the carry runs through the 56 groups of 999 above it. That
  // would need a 58th group, so the sum stops at the largest value and logs one line.
  n.Add(BigNumber(5));
  EXPECT_EQ(n.Count(), 57u);
  EXPECT_EQ(n, BigNumber::Largest());
  EXPECT_EQ(log.Count("beyond the largest"), 1u);
  // Income keeps arriving at the ceiling without filling the log.
  n.Add(BigNumber(1));
  n.Add(n);
  EXPECT_EQ(n, BigNumber::Largest());
  EXPECT_EQ(log.Count("beyond the largest"), 1u);
}

}  // namespace
