#include <gtest/gtest.h>

#include "autoplay/ui/ScreenBot.h"
#include "autoplay/ui/ScreenReader.h"
#include "content/FeatureRun.h"
#include "data/NumUtils.h"

namespace {

// The bot on a started game (tutorial done, today's sign-in taken), a frame at a time.
class ScreenBotTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_.Start()); }

  void Play(Orvane::ScreenBot& bot, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      run_.H().GetEngine().RunFrame(0.1f);
      now_ += 0.1;
      bot.Frame(now_);
    }
  }

  content_test::FakeClock clock_;
  content_test::FeatureRun run_{clock_};
  double now_ = 0;
};

// A window that no driver knows (here the settings) is counted, looked at and closed with its
// close button, so a window newer than the bot never stops its play.
TEST_F(ScreenBotTest, AWindowNoDriverKnowsIsClosedAndThePlayGoesOn) {
  ASSERT_TRUE(run_.H().ClickNode("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/SettingBtn"));
  run_.H().Step(10);
  Orvane::ScreenReader screen(run_.H().GetEngine());
  ASSERT_NE(screen.Window("Home/SettingWindow"), nullptr);
  Orvane::ScreenBot bot(run_.H().GetEngine(), false);
  Play(bot, 0.5);
  // It looks first.
  EXPECT_NE(screen.Window("Home/SettingWindow"), nullptr);
  Play(bot, 3.0);
  EXPECT_EQ(screen.Window("Home/SettingWindow"), nullptr);
  EXPECT_EQ(bot.Tally().windowsOpened.at("Home/SettingWindow"), 1);
  // Then it goes on with the game: the entry buttons open the task window, which its driver
  // works and closes.
  Play(bot, 20.0);
  EXPECT_GT(bot.Tally().windowsOpened.count("Home/TaskWindow"), 0u);
  EXPECT_GT(bot.Finger().Taps(), 1);
}

// Equal gold lights a bar button (the bar shows what "at most" the gold pays) while the
// purchase needs more: the tap buys nothing, counts as one refusal, and the bot leaves that
// button alone while it says the same.
TEST_F(ScreenBotTest, ALitButtonThatBuysNothingIsOneRefusalNotATapEveryDecision) {
  Orvane::ScreenReader screen(run_.H().GetEngine());
  engine::Node* price = screen.Page("BaseUI/Buttom/UpgradeTicket/BtnIma/Value/Text");
  ASSERT_NE(price, nullptr);
  Orvane::KTGameCtr* game = run_.run.Game();
  ASSERT_NE(game, nullptr);
  game->factoryManager->Pause();
  game->portManager->Pause();
  // The cheapest button's price, paid exactly.
  double cheapest = 1e300;
  for (const char* name : {"UpgradeTicket", "UpgradeSpeed", "UpgradeTube"}) {
    const std::string text = Orvane::ScreenReader::TextOf(
        screen.Page(std::string("BaseUI/Buttom/") + name + "/BtnIma/Value/Text"));
    cheapest = std::min(cheapest, std::stod(text));
  }
  game->Data().UserGameData().SetGold(Orvane::BigNumber(static_cast<int>(cheapest)));
  run_.H().Step(5);
  Orvane::ScreenBot bot(run_.H().GetEngine(), false);
  Play(bot, 4.0);
  EXPECT_EQ(bot.Tally().refusals, 1);
  EXPECT_EQ(bot.Tally().Purchases(), 0);
}

// Experience for a level, three times over: the bot opens the level-up window from the top bar
// each time, takes the reward (the window closes itself) and counts each level-up once,
// confirmed by the window going.
TEST_F(ScreenBotTest, EachLevelUpTakenThroughItsWindowCountsOnce) {
  Orvane::KTGameCtr* game = run_.run.Game();
  ASSERT_NE(game, nullptr);
  Orvane::UserGameData& user = game->Data().UserGameData();
  const int before = user.Level;
  Orvane::ScreenBot bot(run_.H().GetEngine(), false);
  for (int i = 0; i < 3; ++i) {
    user.AddGold(Orvane::NumUtils::Parse("{tM,50}"));
    Play(bot, 15.0);
  }
  EXPECT_EQ(user.Level - before, 3);
  const auto& bought = bot.Tally().purchasesByKind;
  ASSERT_EQ(bought.count("level-up"), 1u);
  EXPECT_EQ(bought.at("level-up"), 3);
  EXPECT_EQ(bought.count("level-up x3"), 0u);
  EXPECT_EQ(bot.Tally().windowsOpened.at("UpgradeRoleView"), 3);
}

}  // namespace
