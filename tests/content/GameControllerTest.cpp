/*
 * Boots the game to its main page and checks its speed factor, its open panels and its shutdown.
 * The fixture hands the tests the controller and the ad state; they send taps through the
 * controller manager, set the boost timer by hand and run frames of fixed length. A tap or boost
 * shows in the speed factor once a frame has run, so the checks read it after Frame().
 */
#include <gtest/gtest.h>

#include "GameRun.h"
#include "core/ControllerManager.h"
#include "economy/OVAd.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.SkipConsent();
    ASSERT_TRUE(run_.harness.Boot("Boot"));
    ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 2.0));
    game_ = run_.Game();
    ASSERT_NE(game_, nullptr);
    ad_ = Orvane::KTGameCtr::OVad;
    ASSERT_NE(ad_, nullptr);
  }
  void Tap() { Orvane::ControllerManager::Instance().SendMessage("KTGameCtr", "ClickScreen"); }
  void SpeedBoost(bool on) {
    ad_->curRightAd = 0;
    // Ties slot 0 to the speed-up ad before its timer is touched. A failed ASSERT leaves this
    // helper, not the calling test.
    ASSERT_EQ(ad_->adTypes[0], Orvane::AdScene::PopSpeedUp);
    ad_->adTimer = on ? 600.0f : 0.0f;
  }
  // Runs one frame of `seconds` and gives the speed factor it used.
  float Frame(float seconds = 0.1f) {
    run_.harness.GetEngine().RunFrame(seconds);
    return game_->SpeedFactor();
  }

  // Declared before run_, whose clock function holds a reference to it: the clock is built first
  // and destroyed last.
  FakeClock clock_;
  GameRun run_{clock_};
  Orvane::KTGameCtr* game_ = nullptr;
  Orvane::OVAd* ad_ = nullptr;
};

TEST_F(GameControllerTest, ATapSpeedsTheGameUpUntilItsWindowIsExceeded) {
  SpeedBoost(false);
  EXPECT_FLOAT_EQ(Frame(), 1.0f);
  Tap();
  // clickTimer 0.1, 0.2, 0.3, 0.4 (not beyond the window), then 0.5.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Frame(), 1.5f) << i;
  EXPECT_FLOAT_EQ(Frame(), 1.0f);
  EXPECT_FALSE(Orvane::KTGameCtr::isClick);
}

TEST_F(GameControllerTest, ATapDuringItsWindowRestartsIt) {
  SpeedBoost(false);
  Tap();
  // Three frames bring the timer to 0.3. Without a restart, the second frame after the next tap
  // would reach 0.5 and drop to 1.0.
  Frame();
  Frame();
  Frame();
  Tap();
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Frame(), 1.5f) << i;
  EXPECT_FLOAT_EQ(Frame(), 1.0f);
}

TEST_F(GameControllerTest, TheSpeedBoostMultipliesWithTheTap) {
  SpeedBoost(true);
  EXPECT_FLOAT_EQ(Frame(), 1.6f);
  Tap();
  EXPECT_FLOAT_EQ(Frame(), 1.5f * 1.6f);
}

TEST_F(GameControllerTest, TheGameIsBuiltWithTheMainPageOpenAndTheLoadingScreenGone) {
  EXPECT_NE(game_->factoryManager, nullptr);
  EXPECT_NE(game_->portManager, nullptr);
  EXPECT_NE(game_->player, nullptr);
  EXPECT_FALSE(game_->factoryManager->Parks().empty());
  EXPECT_FALSE(game_->portManager->Docks().empty());
  Orvane::UIPanel* page = Orvane::UIManager::Instance().GetUI("KTPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->OpenArg().Pointer<Orvane::KTGameCtr>(), game_);
  run_.harness.Step();
  EXPECT_EQ(run_.harness.Find("UIRoot/Page/KTLoading"), nullptr);
}

TEST_F(GameControllerTest, ReleaseClosesThePanelsAndStopsTheSimulation) {
  game_->Release();
  EXPECT_EQ(Orvane::UIManager::Instance().LoadedPanelCount(), 0u);
  const float before = game_->SpeedFactor();
  // In a running game this tap would make the next frame 1.5 times as fast.
  Tap();
  Frame();
  EXPECT_FLOAT_EQ(game_->SpeedFactor(), before);
}

}  // namespace
