#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

namespace {

using Orvane::BigNumber;
using Orvane::NumUtils;

std::vector<float> Groups(const BigNumber& n) { return n.GetData(); }

BigNumber Of(const std::vector<float>& groups) {
  BigNumber n;
  n.SetData(groups);
  return n;
}

TEST(BigNumberTest, FromIntSplitsIntoThousands) {
  EXPECT_EQ(Groups(BigNumber(123456)), (std::vector<float>{456, 123}));
  EXPECT_EQ(Groups(BigNumber(1000000)), (std::vector<float>{0, 0, 1}));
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
  EXPECT_EQ(b.sign, 1);
  EXPECT_EQ(a.sign, 1);
}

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
  a.Add(a);
  EXPECT_EQ(Groups(a), (std::vector<float>{200, 1}));
}

TEST(BigNumberTest, MultipleCarriesOnlyAboveAThousand) {
  BigNumber exact(400);
  exact.Multiple(2.5f);
  EXPECT_EQ(Groups(exact), (std::vector<float>{1000}));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(exact), "1000");

  BigNumber over(400);
  over.Multiple(2.6f);
  ASSERT_EQ(over.Count(), 2u);
  EXPECT_NEAR(over[0], 40.0f, 1e-3f);
  EXPECT_EQ(over[1], 1.0f);
}

TEST(BigNumberTest, MultipleCarriesThroughSevenSignificantDigits) {
  // 500 × 3.9999998 is 1999.9999 in single precision: its quotient 1.9999999 reads as 2.000000.
  BigNumber n(500);
  n.Multiple(3.9999998f);
  ASSERT_EQ(n.Count(), 2u);
  EXPECT_EQ(n[1], 2.0f);
  EXPECT_NEAR(n[0], 999.9999f, 1e-3f);
}

TEST(BigNumberTest, MultipleByZeroLeavesNoGroups) {
  BigNumber n(5);
  n.Multiple(0.0f);
  EXPECT_TRUE(n.IsEmpty());
  EXPECT_EQ(NumUtils::SimpleToNormalValue(n), "0");
}

TEST(BigNumberTest, MultipleReturnsTheReceiverAndCloneKeepsTheOriginal) {
  BigNumber cost(1500);
  BigNumber doubled = cost.Clone().Multiple(2.0f);
  EXPECT_EQ(Groups(cost), (std::vector<float>{500, 1}));
  // A group of exactly 1000 does not carry in a multiplication; the display still reads 3K.
  EXPECT_EQ(Groups(doubled), (std::vector<float>{1000, 2}));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(doubled), "3K");
}

TEST(BigNumberTest, MultiplePushesAFractionalTopDown) {
  BigNumber two = Of(std::vector<float>{0, 1});
  two.Multiple(0.5f);
  EXPECT_EQ(Groups(two), (std::vector<float>{500}));

  BigNumber three = Of(std::vector<float>{0, 500, 1});
  three.Multiple(0.5f);  // 750 000: the top 0.5 joins the group below
  EXPECT_EQ(Groups(three), (std::vector<float>{0, 750}));
}

TEST(BigNumberTest, MultipleFoldsBeyondTheTopUnit) {
  std::vector<float> full(57, 0.0f);
  full[56] = 999;
  BigNumber n = Of(full);
  n.Multiple(10.0f);
  EXPECT_EQ(n.Count(), 57u);
  EXPECT_FLOAT_EQ(n[56], 9990.0f);
}

TEST(BigNumberTest, CompareToWeighsGroupCountFirst) {
  struct Case {
    std::vector<float> a, b;
    int expected;
  };
  for (const Case& c : {Case{{5, 1}, {999}, 1}, Case{{999}, {5, 1}, -1}, Case{{5, 1}, {5, 1}, 0},
                        Case{{4, 2}, {5, 1}, 1}, Case{{5}, {}, 1}, Case{{}, {5}, -1}}) {
    BigNumber a = Of(c.a);
    BigNumber b = Of(c.b);
    EXPECT_EQ(a.CompareTo(b), c.expected);
  }
}

TEST(BigNumberTest, GetPercentageUsesTheTopTwoGroups) {
  EXPECT_FLOAT_EQ(BigNumber(500).GetPercentage(BigNumber(1000)), 0.5f);
  EXPECT_FLOAT_EQ(BigNumber(5).GetPercentage(BigNumber(1000000)), 0.0f);
  EXPECT_FLOAT_EQ(BigNumber(2000).GetPercentage(BigNumber(1000)), 2.0f);
  EXPECT_FLOAT_EQ(BigNumber(5000).GetPercentage(BigNumber(7)), 1.0f);
  EXPECT_FLOAT_EQ(BigNumber(5).GetPercentage(BigNumber()), 1.0f);
  EXPECT_FLOAT_EQ(BigNumber().GetPercentage(BigNumber(5)), 0.0f);
}

TEST(BigNumberTest, RefreshMovesFractionsDownAndStripsTopZeros) {
  BigNumber n = Of(std::vector<float>{0, 2.5f, 0, 0});
  n.Refresh();
  EXPECT_EQ(Groups(n), (std::vector<float>{500, 2}));
}

TEST(BigNumberTest, ShortenFloatValueTruncatesToTwoDecimals) {
  auto s = BigNumber(1234).ShortenFloatValue();
  EXPECT_EQ(s.Unit, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(s.Value), 1.23f);
  EXPECT_EQ(BigNumber(2500).ShortenFloatValue().ToString2(), "[{1,2.5,tK,K}]");
}

TEST(BigNumberTest, ArithmeticDoesNotGrowPastTheUnitTable) {
  std::vector<float> big(57, 999.0f);
  BigNumber n = Of(big);
  n.Add(BigNumber(1));
  EXPECT_EQ(n.Count(), 57u);
  EXPECT_FLOAT_EQ(n[56], 1000.0f);
}

}  // namespace
