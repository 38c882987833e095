/*
 * Checks the prize wheel in two steps: how often weighted draws land on each slot, and what a slot
 * then pays. A helper turns a list of weights into prize rows, and a wheel is made from those rows
 * and the shared wheel record. The counting tests seed the random generator before they spin, and
 * the payout tests call Build first and read gold, diamonds and boosts back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "data/GameData.h"
#include "data/RotaryTableData.h"
#include "economy/RotaryTable.h"

namespace {

using Orvane::BigNumber;
using Orvane::RotaryTable;
using Orvane::RotaryTableConfig;
using Type = Orvane::OVGameConfig::RotaryTableType;

// Row i gets ID i + 1 while slots count from 0, so slot 2 is the row with ID 3. The amounts and
// the default types have six entries each, so at most six weights may be passed.
RotaryTable::Prizes Prizes(const std::vector<int>& weights,
                           const std::vector<Type>& types = {Type::gold, Type::diamond,
                                                             Type::speedUpbuff, Type::gold,
                                                             Type::timebuff, Type::diamond}) {
  const std::array<const char*, 6> amounts = {"2", "10", "300000", "5", "600000", "50"};
  std::vector<RotaryTableConfig> rows;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    rows.push_back({static_cast<int>(i) + 1, static_cast<int>(types[i]), amounts[i],
                    "Rotary_" + std::to_string(i), weights[i]});
  }
  return RotaryTable::Prizes(std::move(rows), "wheel",
                             [](const RotaryTableConfig& r) { return r.ID; });
}

class RotaryTableTest : public economy_test::EconomyFixture {
 protected:
  Orvane::RotaryTableData& Record() {
    return Orvane::GameData::Instance().GetSingle<Orvane::RotaryTableData>();
  }
  std::vector<int> Spins(const RotaryTable& wheel, int count, bool doubleXp = false) {
    std::vector<int> landed(static_cast<std::size_t>(wheel.SlotCount()), 0);
    for (int i = 0; i < count; ++i) ++landed[static_cast<std::size_t>(wheel.DrawSlot(doubleXp))];
    return landed;
  }
};

// 10 000 spins with a fixed seed: every slot, the last one included, comes up as often as its
// weight says, within four standard deviations, and the whole spread passes a chi-square test
// at the 0.1 % level.
TEST_F(RotaryTableTest, EachSlotLandsAsOftenAsItsWeight) {
  const std::vector<int> weights = {30, 20, 15, 15, 10, 10};
  const RotaryTable::Prizes prizes = Prizes(weights);
  const RotaryTable wheel(prizes, Record());
  engine::Random::Seed(20260101);
  constexpr int kSpins = 10000;
  const std::vector<int> landed = Spins(wheel, kSpins);
  double chiSquare = 0.0;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    const double p = weights[k] / 100.0;
    const double expected = kSpins * p;
    const double sigma = std::sqrt(kSpins * p * (1.0 - p));
    // Slot 0 expects 3000 with a sigma of about 45.8, so 2817 to 3183 pass; a slot of weight 10
    // expects 1000 with a sigma of 30, so 880 to 1120 pass.
    EXPECT_NEAR(landed[k], expected, 4.0 * sigma) << "slot " << k;
    chiSquare += (landed[k] - expected) * (landed[k] - expected) / expected;
  }
  EXPECT_LT(chiSquare, 20.52);  // five degrees of freedom
}

TEST_F(RotaryTableTest, EqualWeightsReachTheLastSlotAndWeightZeroNever) {
  engine::Random::Seed(3);
  const RotaryTable::Prizes equal = Prizes({1, 1, 1, 1, 1, 1});
  const std::vector<int> even = Spins(RotaryTable(equal, Record()), 6000);
  // A fair slot expects 1000 of the 6000 spins with a sigma of about 29, so 800 leaves wide room
  // for chance but still catches a last slot that is skipped.
  for (std::size_t k = 0; k < even.size(); ++k) EXPECT_GT(even[k], 800) << k;
  const RotaryTable::Prizes holes = Prizes({0, 5, 0, 5, 0, 5});
  const std::vector<int> some = Spins(RotaryTable(holes, Record()), 3000);
  EXPECT_EQ(some[0] + some[2] + some[4], 0);
  EXPECT_GT(some[5], 0);
}

TEST_F(RotaryTableTest, TheSpeedPrizeLandsOnSlotZeroWhileDoubleExperienceRuns) {
  const RotaryTable::Prizes speedOnly = Prizes({0, 0, 1, 0, 0, 0});
  const RotaryTable wheel(speedOnly, Record());
  EXPECT_EQ(wheel.DrawSlot(false), 2);
  // Slot 0 has weight 0 here, so the weights alone could not land on it: the flag moves the
  // result.
  EXPECT_EQ(wheel.DrawSlot(true), 0);
}

TEST_F(RotaryTableTest, EachPrizePaysIntoTheRecordsOrTheBoosts) {
  Build();
  const RotaryTable::Prizes prizes = Prizes({1, 1, 1, 1, 1, 1});
  const RotaryTable wheel(prizes, Record());
  Orvane::UserGameData& user = data->UserGameData();
  user.Level = 3;
  SetGold("{0,0}");
  // Gold: the level's reward (70 at level 3) times the prize's factor.
  RotaryTable::Grant grant = wheel.Reward(0, user, &ad, BigNumber());
  EXPECT_EQ(grant.gold, BigNumber(140));
  EXPECT_TRUE(grant.bigGold);
  EXPECT_EQ(user.GetGold(), BigNumber(140));
  grant = wheel.Reward(3, user, &ad, BigNumber());
  // The factor 5 gives 350 on top of the 140 already held; the balance carries on through the
  // whole test.
  EXPECT_EQ(user.GetGold(), BigNumber(490));
  // Diamonds.
  grant = wheel.Reward(5, user, &ad, BigNumber());
  EXPECT_EQ(user.Diamond, 50);
  EXPECT_FALSE(grant.bigGold);
  // The speed-up: 300 s more of the side boost, as a speed-up.
  wheel.Reward(2, user, &ad, BigNumber());
  // The row's amount is 300000, so this type counts in milliseconds.
  EXPECT_FLOAT_EQ(ad.adTimer, 300.0f);
  EXPECT_TRUE(ad.IsSpeedEnable());
  // The income prize pays the amount it was given.
  grant = wheel.Reward(4, user, &ad, BigNumber(1000));
  // The row's own 600000 is not paid out; the gold is the last argument, worked out by the caller.
  EXPECT_EQ(grant.gold, BigNumber(1000));
  EXPECT_EQ(user.GetGold(), BigNumber(1490));
  // An unknown slot pays nothing.
  wheel.Reward(9, user, &ad, BigNumber(1000));
  EXPECT_EQ(user.GetGold(), BigNumber(1490));
}

TEST_F(RotaryTableTest, TheIncomePrizeCountsThePortAndTheBuiltParksOnly) {
  Build();
  BigNumber expected = port->GetOutputPerSecond();
  ASSERT_NE(parks->GetPark(101001), nullptr);
  ASSERT_EQ(parks->GetPark(101002), nullptr);
  // Added before the multiplication, or the park would count for one second instead of 600.
  expected.Add(parks->GetPark(101001)->GetOutputPerSecond());
  expected.Multiple(600.0f);
  EXPECT_EQ(RotaryTable::IncomePrize(*port, *parks), expected);
  // Two zeros would also compare equal, so this makes sure there was income to count.
  EXPECT_GT(expected.CompareTo(BigNumber()), 0);
}

TEST_F(RotaryTableTest, TheFreeSpinIsUsedOnceForTheWholeSave) {
  Build();
  const RotaryTable::Prizes prizes = Prizes({1, 1, 1, 1, 1, 1});
  {
    RotaryTable wheel(prizes, Record());
    EXPECT_TRUE(wheel.RotaryTableDatas.ISfree);
    wheel.FreeRitaryOnce();
  }
  // The wheel that spent the free spin is gone by now, so the flag is read from the record after a
  // second set-up.
  Build();
  EXPECT_FALSE(Record().ISfree);
}

}  // namespace
