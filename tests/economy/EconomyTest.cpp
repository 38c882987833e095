#include <memory>

#include "EconomyFixture.h"
#include "economy/Economy.h"

namespace economy_test {
namespace {

class EconomyTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    // The hook is the economy's to set; the fixture's own is not wanted here.
    Orvane::UserGameData::IsDoubleXPEnable = nullptr;
    WriteTables();
  }
  static void DoubleXp(Orvane::OVAd& ad, bool on) {
    ad.curRightAd = 1;
    ASSERT_EQ(ad.adTypes[1], Orvane::AdScene::PopDoubleXp);
    ad.adTimer = on ? 60.0f : 0.0f;
  }
  static std::string Exp(Orvane::Economy& e) {
    return Orvane::NumUtils::SimpleToNormalValue(e.Data().UserGameData().GetExp());
  }
};

TEST_F(EconomyTest, OneFrameStepAdvancesParksPortAndAdClocks) {
  Orvane::Economy economy(0);
  ASSERT_EQ(economy.Port().Docks().size(), 1u);
  ASSERT_EQ(economy.Parks().Parks().size(), 1u);
  // The first tick makes the first boat (the spawn timer starts full) and counts a park tick.
  economy.Update(0.1f, 1.0f);
  EXPECT_EQ(economy.Port().Docks().front()->boats.size(), 1u);
  EXPECT_EQ(economy.Parks().Record().TickTime, 1);
  EXPECT_FLOAT_EQ(economy.Ad().adAppTimer, 0.1f);
  EXPECT_FLOAT_EQ(economy.Ad().FlutteradTimer, -9.9f);
  // A frame shorter than a tick advances the ad clocks only.
  economy.Update(0.05f, 1.0f);
  EXPECT_EQ(economy.Parks().Record().TickTime, 1);
  EXPECT_FLOAT_EQ(economy.Ad().adAppTimer, 0.15f);
}

TEST_F(EconomyTest, EarnedGoldCountsTwiceAsExperienceOnlyWhileItsBoostRuns) {
  auto economy = std::make_unique<Orvane::Economy>(0);
  Orvane::UserGameData& user = economy->Data().UserGameData();
  user.AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Exp(*economy), "100");
  DoubleXp(economy->Ad(), true);
  user.AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Exp(*economy), "300");

  // A newer economy (the game built again) answers for the boost; the older one going away
  // leaves it so.
  auto newer = std::make_unique<Orvane::Economy>(0);
  DoubleXp(newer->Ad(), false);
  economy.reset();
  newer->Data().UserGameData().AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Exp(*newer), "400");
  DoubleXp(newer->Ad(), true);
  newer->Data().UserGameData().AddGold(Orvane::BigNumber(100));
  EXPECT_EQ(Exp(*newer), "600");

  // Without an economy there is no boost.
  newer.reset();
  EXPECT_FALSE(Orvane::UserGameData::IsDoubleXPEnable);
}

}  // namespace
}  // namespace economy_test
