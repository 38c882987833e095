#include <string>

#include "PlaceWindows.h"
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

class ParkWindowTest : public PlaceWindowsTest {
 protected:
  Orvane::OVPark& Park() { return *Game()->factoryManager->GetPark(kPark); }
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
