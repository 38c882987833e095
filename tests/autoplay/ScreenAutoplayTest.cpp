#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/ui/ScreenAutoplay.h"
#include "content/GameRun.h"
#include "content/showcase/scene/UiAtlas.h"
#include "engine/core/Json.h"
#include "engine/render/RenderSystem.h"
#include "support/TestSupport.h"

namespace {

// The game started from nothing in a fresh harness and played by the screen bot: the privacy
// dialog, the tutorial, the bars and the side windows, all through the pointer.
class ScreenAutoplayTest : public ::testing::Test {
 protected:
  Orvane::ScreenAutoplayReport Play(Orvane::ScreenAutoplayOptions options) {
    content::RegisterUiAtlas();
    run_.harness.GetEngine().LoadScene("Boot");
    return Orvane::RunScreenAutoplay(run_.harness.GetEngine(), options);
  }

  content_test::FakeClock clock_;
  content_test::GameRun run_{clock_};
};

int Count(const std::map<std::string, int>& counts, const std::string& name) {
  auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}

TEST_F(ScreenAutoplayTest, AFewMinutesFromAFreshStartPassTheTutorialAndBuyThroughTheBars) {
  Orvane::ScreenAutoplayOptions options;
  options.seconds = 240;
  options.seed = 7;
  const Orvane::ScreenAutoplayReport report = Play(options);
  EXPECT_TRUE(report.tutorialDone);
  EXPECT_EQ(report.errorLines, 0) << (report.errors.empty() ? "" : report.errors.front());
  // Bought at the port and at the first park, each confirmed by the bar.
  const auto& bought = report.tally.purchasesByKind;
  EXPECT_GT(Count(bought, "BoatSpeedLv") + Count(bought, "BoatSizeLv") + Count(bought, "DockLv"),
            0);
  EXPECT_GT(Count(bought, "TicketLv") + Count(bought, "SpeedLv") + Count(bought, "TubeLv"), 0);
  EXPECT_EQ(report.game.purchases, static_cast<int>(report.tally.purchaseTimes.size()));
  EXPECT_GT(report.game.created, 0);
  EXPECT_EQ(report.game.created, report.game.left + report.game.inSystem);
  // The first start offers the calendar; the bot takes the day and opens the other windows.
  EXPECT_EQ(Count(report.tally.rewardsByKind, "sign-in"), 1);
  for (const char* window : {"Common/SignInWindow", "Home/TaskWindow", "RotaryTableView"})
    EXPECT_GT(Count(report.tally.windowsOpened, window), 0) << window;
  EXPECT_EQ(Count(report.tally.rewardsByKind, "video"), 0);
  EXPECT_GE(report.swipes, 2);
  // The dock's icon over the scene opens its window, where the bot buys the booth or the
  // ticket; the level-up is taken once, never tripled without a video.
  EXPECT_GT(Count(report.tally.windowsOpened, "UpgradeDockView"), 0);
  EXPECT_GT(Count(bought, "dock booth") + Count(bought, "dock ticket"), 0);
  EXPECT_GT(Count(bought, "level-up"), 0);
  EXPECT_EQ(Count(bought, "level-up x3"), 0);
}

TEST_F(ScreenAutoplayTest, WithAdsTheBotWatchesTheVideosItIsOffered) {
  Orvane::ScreenAutoplayOptions options;
  options.seconds = 420;
  options.seed = 7;
  options.withAds = true;
  const Orvane::ScreenAutoplayReport report = Play(options);
  EXPECT_EQ(report.errorLines, 0) << (report.errors.empty() ? "" : report.errors.front());
  EXPECT_GT(Count(report.tally.rewardsByKind, "video"), 0);
  EXPECT_EQ(report.game.created, report.game.left + report.game.inSystem);
  // Level-ups are taken tripled for a video; what a video paid for counts as bought.
  const auto& bought = report.tally.purchasesByKind;
  EXPECT_GT(Count(bought, "level-up x3"), 0);
  EXPECT_EQ(Count(bought, "level-up"), 0);
  // Videos are watched for more than the level-ups (offers, the floating prop, managers), and
  // none is asked for before the next one is ready (the game would say so in a message).
  EXPECT_GT(Count(report.tally.rewardsByKind, "video"), Count(bought, "level-up x3"));
  EXPECT_EQ(Count(report.tally.windowsOpened, "Common/MsgWindow"), 0);
}

// The gallery asks for a picture at every interval of game time, named by the game minute; a
// picture that cannot be written makes the run's exit code 4 after the report.
TEST_F(ScreenAutoplayTest, TheGalleryTakesAPictureEveryIntervalAndAFailedOneIsReported) {
  testing_support::TempDir dir;
  std::vector<std::string> asked;
  Orvane::ScreenAutoplayOptions options;
  options.seconds = 190;
  options.galleryDir = (dir / "gallery").string();
  options.galleryMinutes = 1;
  options.reportPath = (dir / "report.json").string();
  options.takePicture = [&asked](const std::string& path) {
    asked.push_back(path);
    return asked.size() != 2;
  };
  content::RegisterUiAtlas();
  run_.harness.GetEngine().LoadScene("Boot");
  EXPECT_EQ(Orvane::RunScreenAutoplayToFile(run_.harness.GetEngine(), options), 4);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], (dir / "gallery" / "minute-0001.png").string());
  EXPECT_EQ(asked[2], (dir / "gallery" / "minute-0003.png").string());
  std::ifstream in(options.reportPath);
  std::stringstream text;
  text << in.rdbuf();
  const auto json = engine::ParseJson(text.str());
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["interface"]["pictures"].size(), 2u);
}

// Thirty minutes through the screen with seed 1 give the reviewed record: milestones,
// purchases, rewards and windows by kind, final gold and level, visitors. A change of the game,
// its windows or the bot shows here; after reviewing the new record, run the test with
// HL_UPDATE_GOLDEN=1 to store it.
TEST_F(ScreenAutoplayTest, ThirtyMinutesThroughTheScreenGiveTheStoredRecord) {
  Orvane::ScreenAutoplayOptions options;
  options.seconds = 1800;
  options.seed = 1;
  const Orvane::ScreenAutoplayReport report = Play(options);
  const engine::Json actual = report.Record();
  if (std::getenv("HL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(HL_SCREEN_GOLDEN) << actual.dump(1) << '\n';
  }
  std::ifstream in(HL_SCREEN_GOLDEN);
  std::stringstream text;
  text << in.rdbuf();
  const auto expected = engine::ParseJson(text.str());
  ASSERT_TRUE(expected.has_value()) << "no stored record at " << HL_SCREEN_GOLDEN;
  EXPECT_EQ(actual, *expected) << actual.dump(1);
  EXPECT_EQ(report.errorLines, 0);
}

}  // namespace
