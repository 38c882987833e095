/*
 * Checks the main page as a whole: its node paths exist, the NoUIView event hides and restores its
 * views, and closing it stops the music. Each test starts a finished-tutorial game through the
 * fixture and then reads nodes, logs or the page object.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "core/EventCenter.h"
#include "engine/ui/EventSystem.h"
#include "features/audio/AudioPlayer.h"

namespace {

class PageLayoutTest : public hud_test::PageTest {};

TEST_F(PageLayoutTest, ThePageHasEveryPathItsViewsAreFoundAt) {
  Start(true);
  // The paths are relative to the page's node, hence the prefix. The log checks below catch a
  // lookup the page itself reported as failed.
  for (std::string_view path : Orvane::KTPage::kPaths) {
    EXPECT_NE(run_.harness.Find("UIRoot/Page/KTPage/" + std::string(path)), nullptr) << path;
  }
  EXPECT_FALSE(run_.harness.Logs().Contains("KTPage: the layout has no"));
  EXPECT_FALSE(run_.harness.Logs().Contains("KTPage: a bar"));
  // The scene's touch surface is the event system's scene receiver while the page is open.
  EXPECT_EQ(run_.harness.Events().SceneReceiver(),
            run_.harness.Find("UIRoot/Page/KTPage/Maingame/BaseUI/InputReceiver"));
}

TEST_F(PageLayoutTest, TheInterfaceSwitchHidesAndShowsThePagesViews) {
  Start(true);
  Orvane::EventCenter::Broadcast<bool>(Orvane::EGameEvent::NoUIView, false);
  EXPECT_FALSE(page_->GMIsOpenView);
  EXPECT_FALSE(Shown("BaseUI/Buttom"));
  EXPECT_FALSE(Shown("BaseUI/Top/TopBar/Left"));
  EXPECT_FALSE(Shown("BaseUI/Top/TopBar/Right"));
  EXPECT_FALSE(Shown("BaseUI/FlutterPropEffect"));
  EXPECT_FALSE(Shown("Popup/SceneUpIcon"));
  Orvane::EventCenter::Broadcast<bool>(Orvane::EGameEvent::NoUIView, true);
  EXPECT_TRUE(Shown("BaseUI/Buttom"));
  EXPECT_TRUE(Shown("BaseUI/Top/TopBar/Left"));
  EXPECT_TRUE(Shown("BaseUI/Top/TopBar/Right"));
  EXPECT_TRUE(Shown("BaseUI/FlutterPropEffect"));
}

TEST_F(PageLayoutTest, ClosingThePageHandsTheMusicBack) {
  Start(true);
  // Taken before closing, because the page gives up its player on Close(); the player itself must
  // outlive that to be asked whether it still plays.
  Orvane::AudioPlayer* music = page_->bgmPlayer();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->Playing());
  page_->Close();
  run_.harness.Step();
  EXPECT_FALSE(music->Playing());
  EXPECT_EQ(page_->bgmPlayer(), nullptr);
}

}  // namespace
