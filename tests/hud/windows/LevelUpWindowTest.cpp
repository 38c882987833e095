/*
 * Checks when the level-up is offered and what it pays, by booting a saved player, opening the
 * window from the top bar and taking the reward plainly or through a video. The expected gold is
 * worked out from the reward read before the tap and compared exactly with the player's gold
 * afterwards. The fixture stops the harbour after each boot it makes, so no other income disturbs
 * those sums. Tests that loop over cases call Fresh before each new boot.
 */
#include <string>

#include "PlaceWindows.h"
#include "engine/core/Settings.h"
#include "hud/windows/levelup/UpgradeRoleView.h"
#include "services/ads/AdSettings.h"

namespace {

using windows_test::PlaceWindowsTest;

constexpr const char* kWindow = "UpgradeRoleView";
constexpr const char* kLevelUp = "BaseUI/Top/TopBar/Left/UpgradeBtn";

// A player at `level` with 100 gold and the experience given.
content_test::FeatureRun::Records AtLevel(int level, const char* exp = "{tM,5}") {
  // The default experience of 5M is far above the 3.431K that level 3 needs, so the level-up is on
  // offer unless a test passes a smaller amount.
  return {{"UserGameData0", R"({"ID":0,"Level":)" + std::to_string(level) +
                                R"(,"Gold":"{0,100}","Exp":")" + exp + R"(","IsModify":false})"}};
}

class LevelUpWindowTest : public PlaceWindowsTest {
 protected:
  // Opens the window from the top bar's button; the harbour earns nothing meanwhile.
  void OpenFromTheTopBar(int level) {
    // The order matters: the harbour exists only after the boot, and it must stop before time is
    // stepped, or its earnings would be added to the 100 gold the tests count from.
    ASSERT_TRUE(Boot(AtLevel(level)));
    StopTheHarbour();
    ASSERT_TRUE(PageShows(kLevelUp));
    ASSERT_TRUE(TapPage(kLevelUp));
    Run().H().StepSeconds(0.5);
    ASSERT_NE(Run().Window(kWindow), nullptr);
  }
};

TEST_F(LevelUpWindowTest, TheTopBarOffersTheLevelUpExactlyWhenTheShopSellsIt) {
  struct Case {
    const char* exp;
    bool offered;
  };
  // Level 3 needs 3.431K experience, strictly more.
  for (const Case c : {Case{"{tK,3.431}", false}, Case{"{tK,3.432}", true}}) {
    // The two cases sit on either side of the limit: 3.431K equals the need and is refused, 3.432K
    // is just over it and is accepted. The button and the slider share the place, so exactly one
    // of them shows.
    SCOPED_TRACE(c.exp);
    Fresh();
    ASSERT_TRUE(Boot(AtLevel(3, c.exp)));
    EXPECT_EQ(Game()->Game().Shop().QuoteLevelUp().Affordable(), c.offered);
    EXPECT_EQ(PageShows(kLevelUp), c.offered);
    EXPECT_EQ(PageShows("BaseUI/Top/TopBar/Left/UpgradeSlider"), !c.offered);
  }
}

TEST_F(LevelUpWindowTest, TakingPaysOnceAndTheVideoPaysThreeTimes) {
  struct Case {
    const char* button;
    int factor;
  };
  for (const Case c : {Case{"Panel/CloseBtn", 1}, Case{"Panel/AdBtn", 3}}) {
    SCOPED_TRACE(c.button);
    Fresh();
    OpenFromTheTopBar(3);
    // Read before the tap, since the level changes with it. Multiple changes its object in place,
    // so the tripled amount is made on a copy.
    const Orvane::BigNumber reward = Game()->player->LevelGoldReward();
    Orvane::BigNumber triple = reward;
    triple.Multiple(3.0f);
    EXPECT_EQ(Run().TextIn(kWindow, "Panel/Reward/text"), Short(reward));
    EXPECT_EQ(Run().TextIn(kWindow, "Panel/AdBtn/Value/AdBtntext"), Short(triple));
    ASSERT_TRUE(Run().Tap(kWindow, c.button));
    // A second tap while the video plays buys nothing more.
    Run().Tap(kWindow, c.button);
    Run().H().StepSeconds(1.5);
    EXPECT_EQ(Run().Window(kWindow), nullptr);
    EXPECT_EQ(User().Level, 4);
    // Starts from the 100 gold in AtLevel. Closing adds the reward once, the video adds three
    // times as much, and the second tap must add nothing in either case.
    Orvane::BigNumber expected(100);
    expected.Add(c.factor == 1 ? reward : triple);
    EXPECT_EQ(User().GetGold().CompareTo(expected), 0)
        << Short(User().GetGold()) << " for " << Short(expected);
    // Paid once: nothing more comes in afterwards.
    Run().H().StepSeconds(2.0);
    EXPECT_EQ(User().GetGold().CompareTo(expected), 0);
    // The player began with 5M experience, so a level-up uses up all of it and carries no surplus
    // into level 4.
    EXPECT_EQ(User().GetExp().CompareTo(Orvane::BigNumber()), 0);
  }
}

TEST_F(LevelUpWindowTest, ADeclinedVideoLeavesTheWindowOpenAndTakingStillPaysOnce) {
  // Set before the boot so that no video is available from the start.
  engine::Settings::Set(Orvane::AdSettings::kNoFill, true);
  OpenFromTheTopBar(3);
  const Orvane::BigNumber reward = Game()->player->LevelGoldReward();
  ASSERT_TRUE(Run().Tap(kWindow, "Panel/AdBtn"));
  Run().H().StepSeconds(1.5);
  // A declined video must change neither level nor gold and must keep the window, so that the
  // plain reward can still be taken.
  ASSERT_NE(Run().Window(kWindow), nullptr);
  EXPECT_EQ(User().Level, 3);
  EXPECT_EQ(User().GetGold().CompareTo(Orvane::BigNumber(100)), 0);
  ASSERT_TRUE(Run().Tap(kWindow, "Panel/CloseBtn"));
  Run().H().StepSeconds(0.5);
  EXPECT_EQ(Run().Window(kWindow), nullptr);
  EXPECT_EQ(User().Level, 4);
  Orvane::BigNumber expected(100);
  expected.Add(reward);
  EXPECT_EQ(User().GetGold().CompareTo(expected), 0);
}

TEST_F(LevelUpWindowTest, AVideoTriedAgainAfterADeclinePaysThreeTimes) {
  engine::Settings::Set(Orvane::AdSettings::kNoFill, true);
  OpenFromTheTopBar(3);
  Orvane::BigNumber triple = Game()->player->LevelGoldReward();
  triple.Multiple(3.0f);
  ASSERT_TRUE(Run().Tap(kWindow, "Panel/AdBtn"));
  Run().H().StepSeconds(1.5);
  ASSERT_NE(Run().Window(kWindow), nullptr);
  // The ad layer loads a video again after its back-off.
  engine::Settings::Set(Orvane::AdSettings::kNoFill, false);
  // The window stays open through this long wait, and the second tap is made in it without
  // reopening.
  Run().H().StepSeconds(40.0);
  // The gold is read after the wait, so the comparison covers only what the second tap pays.
  Orvane::BigNumber expected = User().GetGold();
  expected.Add(triple);
  ASSERT_TRUE(Run().Tap(kWindow, "Panel/AdBtn"));
  Run().H().StepSeconds(1.5);
  EXPECT_EQ(Run().Window(kWindow), nullptr);
  EXPECT_EQ(User().Level, 4);
  EXPECT_EQ(User().GetGold().CompareTo(expected), 0) << Short(User().GetGold());
}

TEST_F(LevelUpWindowTest, TheLevelThatReachesTheNextParkOffersIt) {
  struct Case {
    int level;
    bool offered;
  };
  // The second park opens at level 5.
  for (const Case c : {Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.level);
    Fresh();
    // Taking the reward raises the level by one: 3 becomes 4, still short of the second park,
    // while 4 becomes 5 and sets UnLock.
    OpenFromTheTopBar(c.level);
    ASSERT_TRUE(Run().Tap(kWindow, "Panel/CloseBtn"));
    Run().H().StepSeconds(0.5);
    EXPECT_EQ(User().Level, c.level + 1);
    EXPECT_EQ(Game()->factoryManager->Record().UnLock, c.offered);
    // The top bar's hint leads to the offered park.
    EXPECT_EQ(PageShows("BaseUI/Top/SkipMap"), c.offered);
  }
}

}  // namespace
