/*
 * Starts the whole page through the shared fixture, then checks its top bar by node path: a test
 * changes game state or clicks a button, steps the harness's clock, and reads back texts,
 * visibility and the game's own records. There is no SetUp here, so each test calls StartGame
 * itself, and anything the start depends on, such as channel_ or a seeded record, is set or passed
 * before the page exists. The steps between a change and its check matter, because the bar polls
 * some values and animates others.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "economy/OVPlayer.h"
#include "economy/OVPortManager.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "hud/bars/UITopBar.h"

namespace {

using Orvane::BigNumber;

class TopBarTest : public hud_test::PageTest {
 protected:
  void StartGame(bool tutorialDone = true,
                 std::initializer_list<std::pair<const char*, const char*>> records = {}) {
    // The page has to be started first, since the bar is taken from it. A failed ASSERT_NE returns
    // from this helper only, not from the calling test.
    Start(tutorialDone, records);
    top_ = page_->TopBar();
    ASSERT_NE(top_, nullptr);
    game_->portManager->Pause();
    game_->factoryManager->Pause();
  }
  static std::string Bar(const char* rel) { return std::string("BaseUI/Top/TopBar/") + rel; }
  static std::string Top(const char* rel) { return std::string("BaseUI/Top/") + rel; }

  Orvane::UITopBar* top_ = nullptr;
};

TEST_F(TopBarTest, TheGoldTextFollowsTheEconomyOnItsPollingGrid) {
  StartGame();
  const std::string before = TextOf(Bar("Gold/GoldText"));
  EXPECT_EQ(before, GoldText());
  // Puts the poll at a known phase. With whatever the start left in the timer, the text could
  // refresh within the first two steps.
  top_->timer = 0.0f;
  SetGold(123456);
  run_.harness.Step(2);  // 0.04 s: not yet on the grid
  EXPECT_EQ(TextOf(Bar("Gold/GoldText")), before);
  run_.harness.Step(2);
  // 123456 is 123.456 thousand, and the text cuts it to one decimal; rounding would give 123.5K.
  EXPECT_EQ(TextOf(Bar("Gold/GoldText")), "123.4K");
}

TEST_F(TopBarTest, TheLevelShowsItsProgressAndTheLevelUpButtonOnceItCanBeRaised) {
  StartGame();
  EXPECT_EQ(TextOf(Bar("Left/UpgradeSlider/Text")), "Lv1");
  Orvane::GoldUpgradePoint& level = game_->player->lvPoint;
  const BigNumber need = level.bigNumber(1);
  // Multiple and Add change a number in place, so both amounts are built on copies and need keeps
  // the full threshold for the second half of the test.
  BigNumber half = need;
  half.Multiple(0.5f);
  Player().SetExp(half);
  run_.harness.Step(4);
  auto* fill = run_.harness.Find(PagePath(Bar("Left/UpgradeSlider/Bar/Fill")))
                   ->GetComponent<engine::ui::Image>();
  EXPECT_NEAR(fill->FillAmount(), level.GetPercent(half), 1e-4f);
  // The line above compares the bar with GetPercent and would also pass if both were zero; this
  // one rules that out.
  EXPECT_GT(fill->FillAmount(), 0.3f);
  EXPECT_TRUE(Shown(Bar("Left/UpgradeSlider")));
  EXPECT_FALSE(Shown(Bar("Left/UpgradeBtn")));
  BigNumber more = need;
  // One above the need, so the slider gives way to the button. The test does not cover an amount
  // exactly equal to the need.
  more.Add(BigNumber(1));
  Player().SetExp(more);
  run_.harness.Step(4);
  EXPECT_FALSE(Shown(Bar("Left/UpgradeSlider")));
  EXPECT_TRUE(Shown(Bar("Left/UpgradeBtn")));
}

TEST_F(TopBarTest, TheDoubleIncomeOfferShowsFromTheStart) {
  StartGame();
  EXPECT_TRUE(Shown(Bar("Left/DoubleAD")));
  EXPECT_EQ(TextOf(Bar("Left/DoubleAD/Mul")), "x2");
  EXPECT_EQ(TextOf(Bar("Left/DoubleAD/Tip")), "5 min");
  EXPECT_FALSE(Shown(Top("DoubleADTime")));
}

TEST_F(TopBarTest, AcceptingTheDoubleIncomeSlidesItsCountdownInAndOffersTheLongerOne) {
  // Set before StartGame so the page starts under this configuration. With noAds on, the test
  // expects double income to be running right after the click.
  channel_ = R"({"Channel":{"showPrivacy":false},"SwitchConfig":{"noAds":true}})";
  StartGame();
  ASSERT_TRUE(Click(Bar("Left/DoubleAD")));
  EXPECT_TRUE(Shown(Top("DoubleADTime")));
  EXPECT_TRUE(Orvane::KTGameCtr::OVad->ISDoubelEnable());
  EXPECT_EQ(TextOf(Bar("Left/DoubleAD/Tip")), "15 min");
  engine::Node* tab = run_.harness.Find(PagePath(Top("DoubleADTime/Trans")));
  EXPECT_LT(tab->LocalPosition().x, -200.0f);
  // The tab begins beyond -200 on the left and must have come to rest at -9 by 1.1 s, so the
  // position is read once on each side of the wait.
  run_.harness.StepSeconds(1.1);
  EXPECT_NEAR(tab->LocalPosition().x, -9.0f, 0.01f);
}

TEST_F(TopBarTest, TheSpeedUpCountdownAnswersOnlyTheSpeedUp) {
  StartGame();
  Orvane::OVAd& ad = *Orvane::KTGameCtr::OVad;
  // The same event serves several ad scenes; a double-experience time of 30 s must leave this
  // countdown hidden.
  ad.OnAdBackTime.Invoke(Orvane::AdScene::PopDoubleXp, 30.0f);
  EXPECT_FALSE(Shown(Top("CountDownView")));
  // 95 s is one minute and 35 seconds, hence 01:35. A later call with 0 hides the view again.
  ad.OnAdBackTime.Invoke(Orvane::AdScene::PopSpeedUp, 95.0f);
  EXPECT_TRUE(Shown(Top("CountDownView")));
  EXPECT_EQ(TextOf(Top("CountDownView/Time")), "01:35");
  ad.OnAdBackTime.Invoke(Orvane::AdScene::PopSpeedUp, 0.0f);
  EXPECT_FALSE(Shown(Top("CountDownView")));
}

TEST_F(TopBarTest, TheSideOfferPopsUpAndShrinksAwayOnceAccepted) {
  channel_ = R"({"Channel":{"showPrivacy":false},"SwitchConfig":{"noAds":true}})";
  StartGame();
  Orvane::OVAd& ad = *Orvane::KTGameCtr::OVad;
  // Both fields are set before the event goes out, so a listener finds the ad state already in
  // agreement with it.
  ad.isShow = true;
  ad.curRightAd = 1;
  ad.OnCurRightAdShow.Invoke(true, Orvane::AdScene::PopDoubleXp);
  EXPECT_TRUE(Shown(Bar("Left/SideAD")));
  auto* icon =
      run_.harness.Find(PagePath(Bar("Left/SideAD/Icon")))->GetComponent<engine::ui::Image>();
  EXPECT_EQ(icon->SpriteName(), "PopDoubleXp");
  run_.harness.StepSeconds(0.6);
  ASSERT_TRUE(Click(Bar("Left/SideAD")));
  EXPECT_TRUE(ad.IsDoubleXPEnable());
  // Accepting takes effect at once, but the offer shrinks away over time, so its node is checked
  // only after this wait.
  run_.harness.StepSeconds(0.6);
  EXPECT_FALSE(Shown(Bar("Left/SideAD")));
  EXPECT_TRUE(Shown(Bar("Left/UpgradeSlider/Exp")));
}

TEST_F(TopBarTest, DuringTheTutorialOnlyTheGoldAndTheSettingsShow) {
  StartGame(false);
  EXPECT_TRUE(Shown(Bar("Gold")));
  EXPECT_TRUE(Shown(Bar("SettingBtn")));
  EXPECT_FALSE(Shown(Bar("Left")));
  EXPECT_FALSE(Shown(Bar("Right")));
  Tutorial().Finish(6);
  page_->ActiveViewNewHand();
  EXPECT_TRUE(Shown(Bar("Left")));
  EXPECT_TRUE(Shown(Bar("Right")));
}

TEST_F(TopBarTest, TheSettingsButtonOpensTheSettings) {
  StartGame();
  ASSERT_TRUE(Click(Bar("SettingBtn")));
  Orvane::UIPanel* window = Orvane::UIManager::Instance().GetUI("Home/SettingWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsOpen());
}

TEST_F(TopBarTest, TheMapAndDecorationButtonsOpenTheirWindows) {
  StartGame();
  struct Case {
    const char* button;
    const char* window;
  };
  for (const Case c : {Case{"Right/Ornament", "DecorationView"}, Case{"Right/Map", "MapView"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Click(Bar(c.button)));
    run_.harness.StepSeconds(0.5);
    Orvane::UIPanel* window = Orvane::UIManager::Instance().GetUI(c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    Orvane::UIManager::Instance().CloseWindow(c.window);
    // Gives the closed window time to go before the next button is tapped.
    run_.harness.StepSeconds(0.5);
  }
  EXPECT_FALSE(run_.harness.Logs().Contains("is not in this build yet"));
}

TEST_F(TopBarTest, TheNewParkHintLeadsToTheNewParkAndStaysDismissed) {
  // The seeded record describes an unlocked park whose hint has not been dismissed yet, which is
  // what makes SkipMap show from the start.
  StartGame(true, {{"OVManagerData0",
                    R"({"ManagerID":0,"ParkCounter":1,"UnLock":true,"IsSkipMap":false,
                        "IsModify":false})"}});
  ASSERT_TRUE(Shown(Top("SkipMap")));
  ASSERT_EQ(Receiver().Max, 3);
  // Elsewhere the hint stays.
  game_->factoryManager->GoVisitPark(1);
  EXPECT_TRUE(Shown(Top("SkipMap")));
  ASSERT_TRUE(Click(Top("SkipMap/SkipMapBtn")));
  EXPECT_EQ(Orvane::KTInputReceiver::index, 3);
  EXPECT_FALSE(Shown(Top("SkipMap")));
  EXPECT_TRUE(game_->factoryManager->Record().IsSkipMap);
  // Looks at the stored text as well as the live record, so the dismissal is known to be saved.
  // Get can be dereferenced because the record was seeded under this key.
  EXPECT_NE(run_.harness.Store().Get("OVManagerData0")->find("\"IsSkipMap\":true"),
            std::string::npos);
  // The rig's position equals Mul[3] only once its tween has ended, so the test waits for that,
  // for at most 8 s.
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 8.0));
  EXPECT_FLOAT_EQ(RigZ(), Orvane::KTInputReceiver::Mul[3]);
  // The site is not built: no bottom bar there.
  EXPECT_FALSE(Shown("BaseUI/Buttom"));
}

}  // namespace
