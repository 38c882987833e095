/*
 * Checks how managers are hired and boosted at a place, and how the player gains experience and
 * levels. The manager tests drive WatchADs and the gold calls, then read the three Total buffs and
 * the prices or tickets that follow from them. The player tests set or earn experience and then
 * look at level, reward and gold. Build has to come first in a test, since port, parks and player
 * are used right after it.
 */
#include <vector>

#include "EconomyFixture.h"
#include "economy/Analytics.h"

namespace economy_test {
namespace {

using UPT = Orvane::OVGameConfig::UpgradePointType;

class ManagerTest : public EconomyFixture {};

TEST_F(ManagerTest, ThreeAdvertisementsHireOnTheThirdCall) {
  Build(true, false);
  RecordingSink sink;
  Orvane::OVManager& m = port->Managers();
  std::vector<int> hired;
  kept += m.LockManager.Add([&](int id) { hired.push_back(id); });
  m.WatchADs(2);
  m.WatchADs(2);
  EXPECT_EQ(m.Level(2), 0);
  EXPECT_EQ(m.Record().AdTimesDetail["2"], 2);
  m.WatchADs(2);
  EXPECT_EQ(m.Level(2), 1);
  EXPECT_EQ(hired, (std::vector<int>{2}));
  // The hire uses up the count: it goes 1, 2, then back to 0.
  EXPECT_EQ(m.Record().AdTimesDetail["2"], 0);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"Manager2"}));
}

TEST_F(ManagerTest, CostReductionAndItsBoostReachEveryPriceOfThePlace) {
  Build(true, false);
  Orvane::OVManager& m = port->Managers();
  auto cost = [&](Orvane::GoldUpgradePoint& p) {
    return Orvane::NumUtils::SimpleToNormalValue(p.bigNumber(p.CurrentLevel()));
  };
  for (int i = 0; i < 3; ++i) m.WatchADs(2);
  EXPECT_FLOAT_EQ(m.TotalReduceBuff, 0.9f);
  // The base price is 10, so a factor of 0.9 gives 9; the boost's 0.7 gives 7 further down.
  EXPECT_EQ(cost(port->upgradePoints[UPT::portBoatSpeedLevel]), "9");
  EXPECT_EQ(cost(port->Docks()[0]->upgradePoints[UPT::dockTicketLevel]), "9");
  EXPECT_EQ(cost(port->Decorations().upgradePoints.size()
                     ? port->Decorations().upgradePoints.begin()->second
                     : port->upgradePoints[UPT::portDockLevel]),
            "9");
  // An advertisement boosts the hired manager to 30 % for 60 000 units: 60 s of play.
  m.WatchADs(2);
  EXPECT_FLOAT_EQ(m.TotalReduceBuff, 0.7f);
  EXPECT_EQ(cost(port->upgradePoints[UPT::portBoatSpeedLevel]), "7");
  // One update takes 100 units off the boost, so 60000 / 100 = 600 ticks. The limit of 1000 ends
  // the loop if the boost does not run out.
  int ticks = 0;
  while (m.IsBuffTime(2) && ticks < 1000) {
    port->Update(0.1f, 1.0f);
    ++ticks;
  }
  EXPECT_EQ(ticks, 600);
  EXPECT_FLOAT_EQ(m.TotalReduceBuff, 0.9f);
  EXPECT_EQ(cost(port->upgradePoints[UPT::portBoatSpeedLevel]), "9");
}

TEST_F(ManagerTest, GoldHireRaisesTheTicketAndAnEmptyTableGivesNothing) {
  Build(true, true);
  Orvane::OVManager& m = port->Managers();
  const Orvane::BigNumber price = Orvane::NumUtils::Parse("{0,50}");
  ASSERT_TRUE(m.IsGoldEnough(price));
  m.SubGold(price);
  m.WatchADs(1);
  // 500 gold at the start less 50. The ticket of 10 times 1.2 gives 12.
  EXPECT_EQ(Gold(), "450");
  EXPECT_FLOAT_EQ(m.TotalEarnBuff, 1.2f);
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(port->Docks()[0]->CurTicketValue()), "12");

  // This park has no manager rows, so the call hires nobody and the factors stay at a neutral 1.
  Orvane::OVManager& empty = parks->Parks()[0]->Managers();
  int hired = 0;
  kept += empty.LockManager.Add([&](int) { ++hired; });
  empty.WatchADs(1);
  EXPECT_EQ(hired, 0);
  EXPECT_FLOAT_EQ(empty.TotalEarnBuff, 1.0f);
  EXPECT_FLOAT_EQ(empty.TotalSpeedBuff, 1.0f);
  EXPECT_FLOAT_EQ(empty.TotalReduceBuff, 1.0f);
}

class PlayerTest : public EconomyFixture {};

TEST_F(PlayerTest, LevelUpNeedsMoreThanTheNeedAndRestartsExperience) {
  Build(false, false);
  std::vector<int> levels;
  kept += Orvane::GlobalEvent::OnLevelUp.Add([&](int l) { levels.push_back(l); });
  Orvane::UserGameData& user = data->UserGameData();
  // Level 1 needs 100, and experience equal to the need is refused. With 180 the level rises and
  // the surplus of 80 is dropped.
  user.SetExp(Orvane::BigNumber(100));
  player->UpgradeLv();
  EXPECT_EQ(user.Level, 1);
  EXPECT_TRUE(levels.empty());
  user.SetExp(Orvane::BigNumber(180));
  player->UpgradeLv();
  EXPECT_EQ(user.Level, 2);
  EXPECT_EQ(user.ExpText(), "{0,0}");
  EXPECT_EQ(levels, (std::vector<int>{2}));
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(player->LevelGoldReward()), "60");
}

TEST_F(PlayerTest, GoldCountsAsExperienceAndTwiceUnderTheBoost) {
  Build(false, false);
  Orvane::UserGameData& user = data->UserGameData();
  user.AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Gold(), "600");
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(user.GetExp()), "100");
  ad.adTimer = 10;
  ad.curRightAd = 1;
  ASSERT_TRUE(ad.IsDoubleXPEnable());
  // Gold still grows by 100, but experience grows by 200, from 100 to 300.
  user.AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Gold(), "700");
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(user.GetExp()), "300");
}

}  // namespace
}  // namespace economy_test
