/*
 * Checks the tutorial's hint window one step at a time, by asking the tutorial to show or finish a
 * step, or by tapping and buying as a player would, and then looking at which hint nodes are
 * active. The fixture starts each test with the tutorial unfinished. The first two tests call up
 * the hints directly, while the last two let the page and the purchases move the tutorial on.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "core/EventCenter.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"

namespace {

class TutorialHintsTest : public hud_test::PageTest {
 protected:
  void SetUp() override { Start(false); }
  static std::string Hint(const char* rel) { return std::string("Popup/NewHandWindow/") + rel; }
};

TEST_F(TutorialHintsTest, TheTapHintLetsTapsThroughAndThreeOfThemTakeItAway) {
  Tutorial().AddToShow(1);
  EXPECT_TRUE(Shown(Hint("Content/ClickAddSpeed")));
  EXPECT_TRUE(Shown(Hint("fullSkip")));
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    // isClick is static and keeps its value, so it is reset before each tap; a true afterwards
    // then comes from this tap.
    Orvane::KTGameCtr::isClick = false;
    run_.harness.Click(Centre());
    // The catcher passes the tap on to the scene, which speeds up.
    EXPECT_TRUE(Orvane::KTGameCtr::isClick);
    // The catcher is still there after taps 1 and 2 and gone after tap 3.
    EXPECT_EQ(Shown(Hint("fullSkip")), tap < 3);
  }
  EXPECT_FALSE(Shown(Hint("Content/ClickAddSpeed")));
  EXPECT_FALSE(Tutorial().Model().IsCurIDNewHand(1));
}

TEST_F(TutorialHintsTest, EachStepShowsItsOwnHintAndOnlyItsOwnFinishClosesIt) {
  Tutorial().AddToShow(1);
  Tutorial().Finish(1);
  EXPECT_FALSE(Shown(Hint("Content")));
  Tutorial().AddToShow(2);
  EXPECT_TRUE(Shown(Hint("Content/RightSlide")));
  EXPECT_FALSE(Shown(Hint("fullSkip")));
  EXPECT_FALSE(Shown(Hint("Content/ClickAddSpeed")));
  // The finger travels from (200, 200) to (−100, −100) in a second, again and again.
  engine::Node* finger = run_.harness.Find(PagePath(Hint("Content/RightSlide/RightFinger")));
  EXPECT_NEAR(finger->LocalPosition().x, 200.0f, 0.01f);
  EXPECT_NEAR(finger->LocalPosition().y, 200.0f, 0.01f);
  // The finger covers 300 units on each axis. At constant speed it would be at -94 after 0.98 s,
  // outside the tolerance of 2, so the movement has to slow towards its end.
  run_.harness.StepSeconds(0.98);
  EXPECT_NEAR(finger->LocalPosition().x, -100.0f, 2.0f);
  EXPECT_NEAR(finger->LocalPosition().y, -100.0f, 2.0f);
  // Now 1.02 s in. A finger travelling back would still be near -100, so an x above 180 shows that
  // it jumps to its start and sets off again.
  run_.harness.StepSeconds(0.04);
  EXPECT_GT(finger->LocalPosition().x, 180.0f);
  // A close for another step changes nothing.
  Orvane::EventCenter::Broadcast<int, bool>(Orvane::EGameEvent::NewHand, 4, false);
  EXPECT_TRUE(Shown(Hint("Content/RightSlide")));
  Tutorial().Finish(2);
  EXPECT_FALSE(Shown(Hint("Content")));
  Tutorial().AddToShow(3);
  EXPECT_TRUE(Shown(Hint("fullSkip")));
  Tutorial().Finish(3);
  Tutorial().AddToShow(4);
  EXPECT_TRUE(Shown(Hint("Content/LeftSlide")));
  engine::Node* left = run_.harness.Find(PagePath(Hint("Content/LeftSlide/LeftFinger")));
  // The same path the other way round: this finger starts at -100 and ends at 200.
  EXPECT_NEAR(left->LocalPosition().x, -100.0f, 0.01f);
  run_.harness.StepSeconds(0.98);
  EXPECT_NEAR(left->LocalPosition().x, 200.0f, 2.0f);
}

TEST_F(TutorialHintsTest, AtThePortTheBarAsksForTheDockStepAndTheFirstPurchaseEndsTheTutorial) {
  for (int step : {1, 2, 3, 4}) Tutorial().Finish(step);
  game_->portManager->Pause();
  // Nothing here calls AddToShow. With steps 1 to 4 finished and plenty of gold, the pointer must
  // come up by itself within the next four steps.
  SetGold(1000000);
  run_.harness.Step(4);
  EXPECT_TRUE(Shown(Hint("Content/Dianji")));
  EXPECT_FALSE(Shown("BaseUI/Top/TopBar/Left"));
  ASSERT_TRUE(Click("BaseUI/Buttom/UpgradeSpeed/BtnIma"));
  // One click has to do both: raise the level to 2 and complete the tutorial, with no step in
  // between.
  EXPECT_EQ(game_->portManager->Record().BoatSizeLevel, 2);
  EXPECT_TRUE(Tutorial().Model().IsNewHandCoomplete());
  EXPECT_FALSE(Shown(Hint("Content")));
  EXPECT_TRUE(Shown("BaseUI/Top/TopBar/Left"));
  EXPECT_TRUE(Shown("BaseUI/Top/TopBar/Right"));
}

TEST_F(TutorialHintsTest, ABuyAtTheParkFinishesTheDockStepEarlyAndTheSwipeBackEndsIt) {
  Tutorial().Finish(1);
  game_->factoryManager->GoVisitPark(2);
  ASSERT_TRUE(Tutorial().Model().IsCurIDNewHand(2));
  SetGold(1000000);
  run_.harness.Step(4);
  ASSERT_TRUE(Click("BaseUI/Buttom/UpgradeTicket/BtnIma"));
  // The buy takes the current step from 2 straight to 5, yet the tutorial is not complete, as the
  // way back to the port is still to be done.
  EXPECT_TRUE(Tutorial().Model().IsCurIDNewHand(5));
  EXPECT_FALSE(Tutorial().Model().IsNewHandCoomplete());
  Tutorial().Finish(3);
  game_->factoryManager->GoVisitPark(1);
  EXPECT_TRUE(Tutorial().Model().IsCurIDNewHand(4));
  // Completion does not depend on the current step being the highest: it is 4 here, after 5 was
  // reached earlier.
  EXPECT_TRUE(Tutorial().Model().IsNewHandCoomplete());
  EXPECT_TRUE(Shown("BaseUI/Top/TopBar/Right"));
}

}  // namespace
