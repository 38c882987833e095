#include <gtest/gtest.h>

#include "autoplay/PurchaseGaps.h"

namespace {

TEST(PurchaseGapsTest, TheLastParkOpeningEndsTheStretchBeforeIt) {
  Orvane::PurchaseGaps gaps;
  gaps.Purchase(60);
  gaps.Purchase(100);
  gaps.LastParkOpened(400);  // 300 s without a purchase, ended by the opening itself
  gaps.Purchase(1000);       // 900 s since the last purchase; after the opening, so overall only
  gaps.End(1100);
  EXPECT_DOUBLE_EQ(gaps.LongestBeforeLastPark(), 300);
  EXPECT_DOUBLE_EQ(gaps.LongestBeforeLastParkEnd(), 400);
  EXPECT_DOUBLE_EQ(gaps.Longest(), 900);
}

TEST(PurchaseGapsTest, AStretchStillOpenAtTheEndCounts) {
  Orvane::PurchaseGaps gaps;
  gaps.Purchase(10);
  gaps.End(500);
  EXPECT_DOUBLE_EQ(gaps.LongestBeforeLastPark(), 490);
  EXPECT_DOUBLE_EQ(gaps.LongestBeforeLastParkEnd(), 500);
  EXPECT_DOUBLE_EQ(gaps.Longest(), 490);
}

}  // namespace
