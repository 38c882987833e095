#include <string>

#include "PlaceWindows.h"
#include "economy/OVManager.h"
#include "economy/OVPark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/windows/park/UpgradeParkView.h"

namespace {

using Orvane::OVGameConfig;
using Orvane::UpgradeParkView;
using windows_test::PlaceWindowsTest;

constexpr const char* kWindow = "UpgradeParkView";
constexpr int kPark = 101001;

std::string Row(int i) { return "Panel/Content/bg/Group/Item" + std::to_string(i); }
std::string Card(int id, const std::string& part) {
  return "Panel/Content/bg/Managers/" + std::to_string(id) + "/" + part;
}

class ParkWindowTest : public PlaceWindowsTest {
 protected:
  Orvane::OVPark& Park() { return *Game()->factoryManager->GetPark(kPark); }
  Orvane::OVManager& Managers() { return Park().Managers(); }
  Orvane::OVManager& PortManagers() { return Game()->portManager->Managers(); }
  void SetGold(const Orvane::BigNumber& gold) { User().SetGold(gold); }
  // Taps a button whose rewarded video then plays to the end.
  bool TapAndWatch(const std::string& path) {
    if (!Run().Tap(kWindow, path)) return false;
    Run().H().StepSeconds(1.0);
    return true;
  }
  int Level(OVGameConfig::UpgradePointType type) {
    return Park().upgradePoints.at(type).CurrentLevel();
  }
};

TEST_F(ParkWindowTest, EachRowBuysItsTrackForThePriceItShows) {
  ASSERT_TRUE(
      Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{tM,900}","IsModify":false})"}}));
  StopTheHarbour();
  OpenWindow(kWindow, kPark);
  ASSERT_NE(Run().Window(kWindow), nullptr);
  EXPECT_EQ(Run().TextIn(kWindow, "Panel/Title"), "Pirate Ship Park");
  EXPECT_EQ(
      Run().Part(kWindow, "Panel/TitleIconText")->GetComponent<engine::ui::Image>()->SpriteName(),
      "Text101001_en");
  for (int i = 0; i < 3; ++i) {
    const auto type = UpgradeParkView::kRows[static_cast<std::size_t>(i)].type;
    SCOPED_TRACE(UpgradeParkView::kRows[static_cast<std::size_t>(i)].key);
    const Orvane::PurchaseQuote quote = Game()->Game().Shop().QuotePark(kPark, type);
    ASSERT_TRUE(quote.Affordable());
    EXPECT_EQ(Run().TextIn(kWindow, Row(i) + "/Btn/Value/BtnText"), Short(quote.cost));
    EXPECT_FALSE(Run().IsShown(kWindow, Row(i) + "/Btn/Gray"));
    const int before = Level(type);
    Orvane::BigNumber gold = User().GetGold();
    ASSERT_TRUE(Run().Tap(kWindow, Row(i) + "/Btn"));
    Run().H().Step(2);
    EXPECT_EQ(Level(type), before + 1);
    gold.Subtract(quote.cost);
    EXPECT_EQ(User().GetGold().CompareTo(gold), 0);
    // The row shows the next level's price at once.
    EXPECT_EQ(Run().TextIn(kWindow, Row(i) + "/Btn/Value/BtnText"),
              Short(Game()->Game().Shop().QuotePark(kPark, type).cost));
  }
}

// A park window asked for a place that is no open park (the port, a park not built yet) says
// so in the log and goes again, instead of standing empty over the page.
TEST_F(ParkWindowTest, OpenedForNoOpenParkItLogsAnErrorAndCloses) {
  ASSERT_TRUE(Boot());
  for (const int place : {OVGameConfig::DefaultPortID, 101003}) {
    const std::size_t before = ErrorLines();
    OpenWindow(kWindow, place);
    EXPECT_EQ(Run().Window(kWindow), nullptr) << place;
    EXPECT_EQ(ErrorLines(), before + 1) << place;
  }
  OpenWindow(kWindow, kPark);
  EXPECT_NE(Run().Window(kWindow), nullptr);
}

TEST_F(ParkWindowTest, WithoutTheGoldEveryRowIsGreyAndATapBuysNothing) {
  ASSERT_TRUE(Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{0,1}","IsModify":false})"}}));
  StopTheHarbour();
  OpenWindow(kWindow, kPark);
  Run().H().StepSeconds(1.1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto type = UpgradeParkView::kRows[static_cast<std::size_t>(i)].type;
    EXPECT_TRUE(Run().IsShown(kWindow, Row(i) + "/Btn/Gray"));
    const int before = Level(type);
    Run().Tap(kWindow, Row(i) + "/Btn");
    Run().H().Step(2);
    EXPECT_EQ(Level(type), before);
  }
  EXPECT_EQ(User().GetGold().CompareTo(Orvane::BigNumber(1)), 0);
}

TEST_F(ParkWindowTest, ATrackAtItsLastLevelShowsMaxGreyAndNoPrice) {
  ASSERT_TRUE(Boot());
  const int last =
      Park().upgradePoints.at(OVGameConfig::UpgradePointType::parkQueueVolumeLevel).MaxLevel();
  Run().H().Store().Set("OVParkData101001", R"({"ParkID":101001,"QueueVolumeLevel":)" +
                                                std::to_string(last) + R"(,"IsModify":false})");
  Run().H().Store().Set("UserGameData0",
                        R"({"ID":0,"Level":3,"Gold":"{tM,900}","IsModify":false})");
  ASSERT_TRUE(Restart());
  OpenWindow(kWindow, kPark);
  EXPECT_TRUE(Run().IsShown(kWindow, Row(2) + "/Btn/Max"));
  EXPECT_TRUE(Run().IsShown(kWindow, Row(2) + "/Btn/Gray"));
  EXPECT_FALSE(Run().IsShown(kWindow, Row(2) + "/Btn/Value"));
  EXPECT_FALSE(Run().IsShown(kWindow, Row(0) + "/Btn/Max"));
  EXPECT_FALSE(Run().IsShown(kWindow, Row(0) + "/Btn/Gray"));
}

TEST_F(ParkWindowTest, TheParksOwnManagersAreHiredForGoldAndForVideosAndBoosted) {
  ASSERT_TRUE(Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{0,1}","IsModify":false})"}}));
  StopTheHarbour();
  // Manager 1 is hired for gold, 2 for videos, 3 for gold and lowers the park's costs.
  const Orvane::OVManagerConfig& byGold = *Managers().Config().Find(1);
  const Orvane::OVManagerConfig& byVideo = *Managers().Config().Find(2);
  const Orvane::OVManagerConfig& cheaper = *Managers().Config().Find(3);
  ASSERT_EQ(byGold.UpgradeType, 0);
  ASSERT_NE(byVideo.UpgradeType, 0);
  ASSERT_EQ(cheaper.BuffType, 2);
  const Orvane::PurchaseQuote hire = Game()->Game().Shop().QuoteHire(kPark, 1);

  // Short of the park's price by one: grey from the first frame, and a tap pays nothing.
  Orvane::BigNumber short1 = hire.cost;
  short1.Subtract(Orvane::BigNumber(1));
  SetGold(short1);
  OpenWindow(kWindow, kPark);
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(Run().IsShown(kWindow, Card(id, "LockLight"))) << id;
  EXPECT_TRUE(Run().IsShown(kWindow, Card(1, "LockButton/LockBtngold")));
  EXPECT_EQ(Run().TextIn(kWindow, Card(1, "LockButton/LockBtngold/Value/Text")), Short(hire.cost));
  EXPECT_TRUE(Run().IsShown(kWindow, Card(1, "LockButton/Gray")));
  Run().Tap(kWindow, Card(1, "LockButton"));
  Run().H().Step(2);
  EXPECT_EQ(Managers().Level(1), 0);
  EXPECT_EQ(User().GetGold().CompareTo(short1), 0);

  // With the gold: pressable within a second, paid at the park's price, hired in this park
  // and not at the port. What is left pays for the first row no more, and its button greys on
  // the next frame rather than at the next second.
  const Orvane::BigNumber row0 =
      Game()->Game().Shop().QuotePark(kPark, UpgradeParkView::kRows[0].type).cost;
  Orvane::BigNumber gold = hire.cost;
  gold.Add(row0);
  SetGold(gold);
  Run().H().StepSeconds(1.1);
  EXPECT_FALSE(Run().IsShown(kWindow, Card(1, "LockButton/Gray")));
  EXPECT_FALSE(Run().IsShown(kWindow, Row(0) + "/Btn/Gray"));
  ASSERT_TRUE(Run().Tap(kWindow, Card(1, "LockButton")));
  Run().H().Step(2);
  EXPECT_EQ(Managers().Level(1), 1);
  EXPECT_EQ(PortManagers().Level(1), 0);
  EXPECT_EQ(User().GetGold().CompareTo(row0), 0);
  EXPECT_TRUE(Run().IsShown(kWindow, Card(1, "Btn")));
  EXPECT_TRUE(Run().IsShown(kWindow, Card(1, "LockMoveLight")));
  EXPECT_TRUE(Run().IsShown(kWindow, Row(0) + "/Btn/Gray"));
  // Enough for the cost-reducing manager below.
  Orvane::BigNumber more = Game()->Game().Shop().QuoteHire(kPark, 3).cost;
  more.Add(Orvane::BigNumber(1000));
  SetGold(more);

  // For videos: each watched video counts, the last one hires.
  EXPECT_EQ(Run().TextIn(kWindow, Card(2, "LockButton/LockBtnad/Text")), "0/" + byVideo.Consume);
  for (int watched = 1; watched <= std::stoi(byVideo.Consume); ++watched) {
    ASSERT_TRUE(TapAndWatch(Card(2, "LockButton")));
  }
  EXPECT_EQ(Managers().Level(2), 1);
  EXPECT_EQ(PortManagers().Level(2), 0);
  EXPECT_TRUE(Run().IsShown(kWindow, Card(2, "Btn")));

  // The boost: a video starts it and the card counts it down.
  ASSERT_TRUE(TapAndWatch(Card(2, "Btn")));
  EXPECT_TRUE(Managers().IsBuffTime(2));
  EXPECT_FALSE(PortManagers().IsBuffTime(2));
  EXPECT_TRUE(Run().IsShown(kWindow, Card(2, "Slider")));
  EXPECT_FALSE(Run().IsShown(kWindow, Card(2, "Btn")));

  // A cost reduction's boost redraws the rows at once with the lower prices.
  ASSERT_TRUE(Run().Tap(kWindow, Card(3, "LockButton")));
  Run().H().Step(2);
  ASSERT_EQ(Managers().Level(3), 1);
  const std::string before = Run().TextIn(kWindow, Row(0) + "/Btn/Value/BtnText");
  ASSERT_TRUE(TapAndWatch(Card(3, "Btn")));
  ASSERT_TRUE(Managers().IsBuffTime(3));
  const std::string lower =
      Short(Game()->Game().Shop().QuotePark(kPark, UpgradeParkView::kRows[0].type).cost);
  EXPECT_EQ(Run().TextIn(kWindow, Row(0) + "/Btn/Value/BtnText"), lower);
  EXPECT_NE(lower, before);
}

TEST_F(ParkWindowTest, ANewStageOfTheParkAnnouncesItsAttraction) {
  // Seats bought from the bottom bar move the first park to its next stage at seat level 7.
  ASSERT_TRUE(
      Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{tM,900}","IsModify":false})"}}));
  const auto seats = OVGameConfig::UpgradePointType::parkSeatLevel;
  for (int tap = 0; tap < 12 && Level(seats) < 7; ++tap) {
    ASSERT_TRUE(TapPage("BaseUI/Buttom/UpgradeTube/BtnIma"));
    Run().H().Step(4);
  }
  ASSERT_EQ(Level(seats), 7);
  Run().H().StepSeconds(0.5);
  ASSERT_NE(Run().Window("UpgradeSeatPopup"), nullptr);
  EXPECT_EQ(Run().TextIn("UpgradeSeatPopup", "Panel/ParkName"), "Pirate Ship Park");
  ASSERT_TRUE(Run().Tap("UpgradeSeatPopup", "Panel/OkBtn"));
  Run().H().Step(2);
  EXPECT_EQ(Run().Window("UpgradeSeatPopup"), nullptr);
}

}  // namespace
