/*
 * Checks the timers and rewards of OVAd and the purchase of decorations for the port and for a
 * park. The ad tests use a bare OVAd, move its clock by hand in steps of 0.1 s and read its
 * callbacks and public timers. The decoration tests build the economy through the fixture, raise
 * the level event, set the gold and then buy; that order matters, because upgradePoints stays
 * empty until the event arrives.
 */
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/Log.h"

namespace economy_test {
namespace {

using Orvane::AdScene;
using Orvane::OVAd;
using DT = Orvane::OVGameConfig::DecorationType;

// The added 0.5 rounds to the nearest step, because the cast alone cuts off: 1199.5 s becomes
// 11995 calls.
void Advance(OVAd& ad, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) ad.UpdateAd(0.1f);
}

TEST(OVAd, TwoDoublingAdsGiveTwentyMinutesThenTheOfferReturns) {
  engine::Connections kept;
  OVAd ad;
  std::vector<int> offers;
  kept += ad.D_OnShowAd.Add([&](int seconds, int mul) {
    EXPECT_EQ(mul, 2);
    offers.push_back(seconds);
  });
  ad.Start();
  ad.DoubleAdEnable();
  ad.DoubleAdEnable();
  // 300 s and 900 s have been accepted, which gives 1200; the third call must add nothing.
  EXPECT_EQ(ad.timer, 1200);
  ad.DoubleAdEnable();
  EXPECT_EQ(ad.timer, 1200);
  Advance(ad, 1199.5f);
  EXPECT_TRUE(ad.ISDoubelEnable());
  Advance(ad, 1.0f);
  EXPECT_FALSE(ad.ISDoubelEnable());
  EXPECT_EQ(offers, (std::vector<int>{300, 900, 300}));
}

TEST(OVAd, SideOffersAlternateThirtySecondsApartAndStayTen) {
  engine::Connections kept;
  OVAd ad;
  std::vector<std::pair<float, AdScene>> shown;
  float t = 0;
  kept += ad.OnCurRightAdShow.Add([&](bool on, AdScene scene) {
    if (on) shown.emplace_back(t, scene);
  });
  // t moves on after UpdateAd, so a callback records the time before its step; the tolerance of
  // 0.15 covers that one step.
  for (int i = 0; i < 1000; ++i) {
    ad.UpdateAd(0.1f);
    t = static_cast<float>(i + 1) * 0.1f;
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0].second, AdScene::PopDoubleXp);
  EXPECT_EQ(shown[1].second, AdScene::PopSpeedUp);
  EXPECT_NEAR(shown[0].first, 30.0f, 0.15f);
  // An offer stays for 10 s and the next comes 30 s after it ends, so two starts lie 40 s apart.
  EXPECT_NEAR(shown[1].first - shown[0].first, 40.0f, 0.15f);
}

TEST(OVAd, AcceptedBoostAndWheelPrizeAddUpAsSpeedUp) {
  OVAd ad;
  Advance(ad, 35.0f);  // the first offer, double experience, shows from 30 s to 40 s
  ASSERT_TRUE(ad.isShow);
  ad.RightAdEnable(AdScene::PopDoubleXp);
  EXPECT_TRUE(ad.IsDoubleXPEnable());
  EXPECT_FALSE(ad.isShow);
  Advance(ad, 10.0f);
  ad.RightAdSpeedBuff(120.0f);
  EXPECT_TRUE(ad.IsSpeedEnable());
  // The 60 s boost has 50 s left after the advance, and the prize of 120 s is added to that.
  EXPECT_NEAR(ad.adTimer, 170.0f, 0.01f);
}

TEST(OVAd, MissedPropsRaiseTheRewardToThreeAndAHalf) {
  engine::Connections kept;
  OVAd ad;
  int shown = 0;
  kept += ad.FlutterPropEffect.Add([&](int seconds) {
    EXPECT_EQ(seconds, 20);
    ++shown;
  });
  Advance(ad, 40.05f);
  EXPECT_EQ(shown, 1);
  Advance(ad, 50.0f * 7);
  EXPECT_EQ(ad.Flutter_mul, 7);
  Orvane::BigNumber amount(100);
  // With seven missed props 100 becomes 350; accepting one brings the factor back to 1.
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(ad.GetFultterGoldReward(amount)), "350");
  ad.FultterAdEnable();
  Orvane::BigNumber again(100);
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(ad.GetFultterGoldReward(again)), "100");
}

class DecorationTest : public EconomyFixture {};

TEST_F(DecorationTest, LevelUpUnlocksEveryReachedDecorationAndTotalsAddUp) {
  Build(true, false);
  Orvane::OVDecoration& deco = port->Decorations();
  EXPECT_TRUE(deco.upgradePoints.empty());
  // One event for level 5 must also unlock the rows for levels 2 and 3 that it jumps over.
  Orvane::GlobalEvent::OnLevelUp.Invoke(5);
  EXPECT_TRUE(deco.IsUnlock(DT::balloon));
  EXPECT_TRUE(deco.IsUnlock(DT::icecreamCar));
  EXPECT_TRUE(deco.IsUnlock(DT::autoSaleBox));
  EXPECT_EQ(deco.upgradePoints.size(), 3u);
  EXPECT_EQ(deco.upgradePoints[DT::balloon].MaxLevel(), 2);
  EXPECT_EQ(deco.upgradePoints[DT::icecreamCar].MaxLevel(), 1);

  SetGold("{tK,1}");
  deco.Upgrade(DT::balloon, {});
  deco.Upgrade(DT::balloon, {});
  EXPECT_FLOAT_EQ(deco.TotalFreqBuff, 1.2f);
  deco.Upgrade(DT::icecreamCar, {});
  deco.Upgrade(DT::autoSaleBox, {});
  EXPECT_FLOAT_EQ(deco.TotalEarnBuff, 1.25f);
  // 1000 less 10 and 20 for the balloon and 10 for each of the other two leaves 950.
  EXPECT_EQ(Gold(), "950");
  // The purchase is stored at once.
  EXPECT_NE(store->GetString("UserGameData0").find("\"Gold\":\"[{0,950}]\""), std::string::npos)
      << store->GetString("UserGameData0");
  // The record is compared as exact text, so the order of its keys counts too.
  EXPECT_EQ(
      store->GetString("DecorationData103001"),
      R"({"DecID":103001,"Detail":{"autoSaleBox":1,"balloon":2,"icecreamCar":1},"IsModify":false})");
}

TEST_F(DecorationTest, QueueDecorationWidensTheParkQueue) {
  Build(false, true);
  Orvane::OVPark& park = *parks->Parks()[0];
  EXPECT_EQ(park.Queue().MaxVolume, 2);
  Orvane::GlobalEvent::OnLevelUp.Invoke(2);
  SetGold("{tK,1}");
  park.Decorations().Upgrade(DT::balloon, {});
  EXPECT_EQ(park.Decorations().TotalQueueVolume, 3);
  // The first row's volume of 2 plus the decoration's 3.
  EXPECT_EQ(park.Queue().MaxVolume, 5);
}

TEST_F(DecorationTest, UnavailableDecorationIsLoggedAndChangesNothing) {
  Build(true, false);
  engine::LogCapture log;
  port->Decorations().Upgrade(DT::hotballoon, {});
  EXPECT_TRUE(log.Contains("DecorationType not found:hotballoon"));
  EXPECT_EQ(Gold(), "500");
}

}  // namespace
}  // namespace economy_test
