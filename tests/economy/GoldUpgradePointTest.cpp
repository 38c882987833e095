/*
 * Checks the level and cost rules of GoldUpgradePoint without the rest of the economy. Each test
 * calls Init with a cost list, a factor, a starting level and an owner callback, then buys with or
 * queries amounts of gold. The list is indexed by the current level, so its last row sets the
 * highest level and cannot be bought.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/NumUtils.h"
#include "economy/GoldUpgradePoint.h"

namespace {

using Orvane::BigNumber;
using Orvane::GoldUpgradePoint;
using Orvane::NumUtils;

// Row 0 costs 100 instead of 0, so Costs(4) gives 100, 100, 200 and 300.
std::vector<std::string> Costs(int n) {
  std::vector<std::string> costs;
  for (int k = 0; k < n; ++k) costs.push_back("{0," + std::to_string(k == 0 ? 100 : k * 100) + "}");
  return costs;
}

TEST(GoldUpgradePoint, BuysOnlyWithStrictlyMoreThanTheCost) {
  GoldUpgradePoint point;
  std::vector<std::string> steps;
  point.Init(Costs(4), 1.0f, 1, [&] { steps.push_back("owner"); });

  BigNumber equal(100);
  point.OnUpgrade(equal, [&] { steps.push_back("caller"); });
  EXPECT_EQ(point.CurrentLevel(), 1);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(equal), "100");
  EXPECT_TRUE(steps.empty());

  BigNumber more(150);
  point.OnUpgrade(more, [&] { steps.push_back("caller"); });
  // The price is taken from the amount passed in, and the owner's callback runs before the
  // caller's.
  EXPECT_EQ(point.CurrentLevel(), 2);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(more), "50");
  EXPECT_EQ(steps, (std::vector<std::string>{"owner", "caller"}));
}

TEST(GoldUpgradePoint, StartsAtTheSavedLevelAndStopsAtTheLastRow) {
  GoldUpgradePoint point;
  point.Init(Costs(11), 1.0f, 5, {});
  EXPECT_EQ(point.MaxLevel(), 10);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(point.bigNumber(5)), "500");
  EXPECT_EQ(NumUtils::SimpleToNormalValue(point.bigNumber(10)), "1K");
  BigNumber gold(1000000);
  // Five purchases lead from level 5 to 10 and cost 500 to 900 each, 3500 in all, so the later
  // refusal is not for lack of gold.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(point.IsMaxLevel());
    point.OnUpgrade(gold, {});
  }
  EXPECT_TRUE(point.IsMaxLevel());
  EXPECT_FALSE(point.CanUpgrade(gold));
}

TEST(GoldUpgradePoint, CostFactorChangesOnlyOutstandingCostsAndReturns) {
  GoldUpgradePoint point;
  const auto costs = Costs(5);
  point.Init(costs, 1.0f, 1, {});
  point.ChangeValue(costs, 0.8f);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(point.bigNumber(2)), "160");
  // The factor applies to the list passed in, not to the last result: 200 becomes 160 and then 200
  // again.
  point.ChangeValue(costs, 1.0f);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(point.bigNumber(2)), "200");
  EXPECT_EQ(NumUtils::SimpleToNormalValue(point.bigNumber(1)), "100");
}

TEST(GoldUpgradePoint, CapAtTheCurrentLevelBlocksEveryAmount) {
  GoldUpgradePoint point;
  point.Init(Costs(8), 1.0f, 3, {});
  // The cap equals the starting level, so even a million must be refused.
  EXPECT_EQ(point.SetMaxLevel(3, 3), 3);
  EXPECT_TRUE(point.IsMaxLevel());
  EXPECT_FALSE(point.CanUpgrade(BigNumber(1000000)));
}

TEST(GoldUpgradePoint, PercentOfTheCurrentCost) {
  GoldUpgradePoint point;
  point.Init(Costs(3), 1.0f, 1, {});
  EXPECT_FLOAT_EQ(point.GetPercent(BigNumber(50)), 0.5f);
}

}  // namespace
