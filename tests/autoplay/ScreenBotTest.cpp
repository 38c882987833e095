#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/ui/ScreenBot.h"
#include "autoplay/ui/ScreenReader.h"
#include "content/FeatureRun.h"
#include "core/ui/UIManager.h"
#include "data/NumUtils.h"
#include "economy/OVManager.h"
#include "economy/OVPark.h"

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

  // Opens the first park's window as its scene icon does and lets the bot work it until it
  // closes it (at most `seconds`); false when it stayed open.
  bool WorkParkWindow(Orvane::ScreenBot& bot, double seconds) {
    Orvane::UIManager::Instance().OpenWindow(kParkWindow, engine::Value(kPark));
    run_.H().StepSeconds(0.5);
    Orvane::ScreenReader screen(run_.H().GetEngine());
    if (!screen.Window(kParkWindow)) return false;
    for (double t = 0; t < seconds; t += 0.5) {
      Play(bot, 0.5);
      if (!screen.Window(kParkWindow)) return true;
    }
    return false;
  }
  Orvane::OVManager& ParkManagers() {
    return run_.run.Game()->factoryManager->GetPark(kPark)->Managers();
  }

  static constexpr const char* kParkWindow = "UpgradeParkView";
  static constexpr int kPark = 101001;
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

// The bar's purchases are judged by what they showed on the production panel: after buying
// at the first park the bot knows how soon its ticket pays back there, the rise it read being
// the one the park's income per second made; the boats, whose gain no panel shows, stay
// unknown.
TEST_F(ScreenBotTest, ThePanelTellsTheBotWhatAParkUpgradePaysBack) {
  Orvane::KTGameCtr* game = run_.run.Game();
  ASSERT_NE(game, nullptr);
  game->Data().UserGameData().AddGold(Orvane::NumUtils::Parse("{tK,50}"));
  Orvane::ScreenBot bot(run_.H().GetEngine(), false);
  Play(bot, 90.0);
  const auto& bought = bot.Tally().purchasesByKind;
  ASSERT_GT(bought.count("TicketLv"), 0u);
  const Orvane::PaybackBook& book = bot.Plan().book;
  const std::optional<double> ticket = book.Payback("bar2/TicketLv", 1000.0);
  ASSERT_TRUE(ticket.has_value());
  // The park's ticket adds a small share of its income per second for its price: a payback of
  // seconds to hours, not nothing and not for ever.
  EXPECT_GT(*ticket, 0.1);
  EXPECT_LT(*ticket, 36000.0);
  EXPECT_FALSE(book.Payback("bar1/BoatSpeedLv", 1000.0).has_value());
  EXPECT_GT(book.Income(), 0.0);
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

// With gold for all of them, the park window's cards hire each of the park's gold managers,
// each confirmed by its card and counted once as a manager purchase; the port's stay unhired.
TEST_F(ScreenBotTest, TheParkWindowHiresThatParksGoldManagers) {
  Orvane::KTGameCtr* game = run_.run.Game();
  ASSERT_NE(game, nullptr);
  std::vector<int> byGold;
  Orvane::BigNumber gold(0);
  for (const Orvane::OVManagerConfig& config : ParkManagers().Config()) {
    if (config.UpgradeType != 0) continue;
    byGold.push_back(config.ID);
    gold.Add(game->Game().Shop().QuoteHire(kPark, config.ID).cost);
  }
  ASSERT_GE(byGold.size(), 2u);
  // Twice their prices, so the park's rows stay small change beside them.
  gold.Add(gold);
  game->Data().UserGameData().SetGold(gold);
  Orvane::ScreenBot bot(run_.H().GetEngine(), false);
  ASSERT_TRUE(WorkParkWindow(bot, 20.0));
  for (int id : byGold) EXPECT_EQ(ParkManagers().Level(id), 1) << id;
  for (int id : byGold) EXPECT_EQ(game->portManager->Managers().Level(id), 0) << id;
  const auto& bought = bot.Tally().purchasesByKind;
  ASSERT_EQ(bought.count("manager"), 1u);
  EXPECT_EQ(bought.at("manager"), static_cast<int>(byGold.size()));
  EXPECT_EQ(bought.count("manager by video"), 0u);
}

// With ads and no gold, the park window's video manager takes one watched video a visit (the
// bot waits between videos), counted as a manager hired by video; no gold manager is hired.
TEST_F(ScreenBotTest, WithAdsTheParkWindowHiresAManagerForAVideo) {
  Orvane::KTGameCtr* game = run_.run.Game();
  ASSERT_NE(game, nullptr);
  game->Data().UserGameData().SetGold(Orvane::BigNumber(0));
  Orvane::ScreenBot bot(run_.H().GetEngine(), true);
  // Past the pause the bot keeps between videos.
  now_ = 100;
  ASSERT_TRUE(WorkParkWindow(bot, 20.0));
  const auto& bought = bot.Tally().purchasesByKind;
  ASSERT_EQ(bought.count("manager by video"), 1u);
  EXPECT_EQ(bought.at("manager by video"), 1);
  EXPECT_EQ(bought.count("manager"), 0u);
  EXPECT_EQ(bought.count("manager boost"), 0u);
  for (const Orvane::OVManagerConfig& config : ParkManagers().Config()) {
    EXPECT_EQ(ParkManagers().Level(config.ID), 0) << config.ID;
  }
  Orvane::ScreenReader screen(run_.H().GetEngine());
  Orvane::UIManager::Instance().OpenWindow(kParkWindow, engine::Value(kPark));
  run_.H().StepSeconds(0.5);
  engine::Node* window = screen.Window(kParkWindow);
  ASSERT_NE(window, nullptr);
  int watched = 0;
  for (const Orvane::OVManagerConfig& config : ParkManagers().Config()) {
    if (config.UpgradeType == 0) continue;
    const std::string text = Orvane::ScreenReader::TextOf(window->Find(
        "Panel/Content/bg/Managers/" + std::to_string(config.ID) + "/LockButton/LockBtnad/Text"));
    watched += text.rfind("1/", 0) == 0;
  }
  EXPECT_EQ(watched, 1);
}

}  // namespace
