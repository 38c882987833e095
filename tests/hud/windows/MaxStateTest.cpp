#include <string>

#include "PlaceWindows.h"
#include "economy/OVPark.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/windows/park/UpgradeParkView.h"
#include "services/Localization.h"

namespace {

using Orvane::OVGameConfig;
using windows_test::PlaceWindowsTest;

// Every park open, every park track and the player's level at the end of their tables.
class MaxStateTest : public PlaceWindowsTest {
 protected:
  void SetUp() override {
    const char* allOpen =
        R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,"IsModify":false})";
    ASSERT_TRUE(Boot({{"OVManagerData0", allOpen}}));
    for (Orvane::OVPark* park : Game()->factoryManager->Parks()) {
      std::string record = R"({"ParkID":)" + std::to_string(park->ParkID());
      for (const auto& [member, type] :
           {std::pair{"TicketLevel", OVGameConfig::UpgradePointType::parkTicketLevel},
            {"SpeedLevel", OVGameConfig::UpgradePointType::parkSpeedLevel},
            {"SeatLevel", OVGameConfig::UpgradePointType::parkSeatLevel},
            {"FrequencyLevel", OVGameConfig::UpgradePointType::parkFrequencyLevel},
            {"TowerVolumeLevel", OVGameConfig::UpgradePointType::parkTowerVolumeLevel},
            {"QueueVolumeLevel", OVGameConfig::UpgradePointType::parkQueueVolumeLevel}}) {
        record += std::string(R"(,")") + member +
                  "\":" + std::to_string(park->upgradePoints.at(type).MaxLevel());
      }
      Run().H().Store().Set("OVParkData" + std::to_string(park->ParkID()),
                            record + R"(,"IsModify":false})");
    }
    lastLevel_ = Game()->player->lvPoint.MaxLevel();
    Run().H().Store().Set("UserGameData0", R"({"ID":0,"Level":)" + std::to_string(lastLevel_) +
                                               R"(,"Gold":"{tT,900}","Exp":"{tT,900}",
                                                   "IsModify":false})");
    ASSERT_TRUE(Restart());
    // The save itself is sound: nothing is clamped or replaced at start.
    ASSERT_EQ(ErrorLines(), 0u);
  }

  int lastLevel_ = 0;
};

TEST_F(MaxStateTest, EveryPlaceWindowShowsItsLastLevelsWithoutAnErrorLine) {
  ASSERT_EQ(Game()->factoryManager->Parks().size(), OVGameConfig::DefaultParkID.size());
  for (int id : OVGameConfig::DefaultParkID) {
    SCOPED_TRACE(id);
    OpenWindow("UpgradeParkView", id);
    ASSERT_NE(Run().Window("UpgradeParkView"), nullptr);
    for (int row = 0; row < 3; ++row) {
      const std::string path = "Panel/Content/bg/Group/Item" + std::to_string(row) + "/Btn";
      EXPECT_TRUE(Run().IsShown("UpgradeParkView", path + "/Max")) << row;
      EXPECT_TRUE(Run().IsShown("UpgradeParkView", path + "/Gray")) << row;
      EXPECT_FALSE(Run().IsShown("UpgradeParkView", path + "/Value")) << row;
    }
    ASSERT_TRUE(Run().Tap("UpgradeParkView", "Panel/Close"));
    Run().H().Step(2);
  }

  // The map: every place built, with its income, and every one but the place on screen can be
  // visited.
  ASSERT_TRUE(TapPage("BaseUI/Top/TopBar/Right/Map"));
  Run().H().StepSeconds(0.5);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const std::string entry = "Panel/Items/Item" + std::to_string(k);
    EXPECT_TRUE(Run().IsShown("MapView", entry + "/Earnings"));
    EXPECT_FALSE(Run().IsShown("MapView", entry + "/Gray"));
  }
  // The last park, then its production panel.
  ASSERT_TRUE(Run().Tap("MapView", "Panel/Items/Item5/Btn"));
  ASSERT_TRUE(Run().H().StepUntil([] { return Orvane::KTInputReceiver::index == 5; }, 5.0));
  Run().H().StepSeconds(1.2);
  EXPECT_EQ(PageText("BaseUI/Buttom/LeftBar/Production/Scale/Income/text"),
            Orvane::Localization::Instance().GetValue(
                "Map.Min", {Short(Game()->factoryManager->GetPark(101004)->GetOutputPerSecond())}));
  // The last park's notice.
  OpenWindow("UpgradeSeatPopup", 101004);
  EXPECT_EQ(Run().TextIn("UpgradeSeatPopup", "Panel/ParkName"), "Roller Coaster Park");
  ASSERT_TRUE(Run().Tap("UpgradeSeatPopup", "Panel/OkBtn"));
  Run().H().Step(2);
  // No site: every park is open.
  EXPECT_FALSE(PageShows("BaseUI/BuildLockView/View"));

  // At the last level the top bar offers no level-up; the window itself, opened anyway,
  // raises nothing.
  EXPECT_FALSE(PageShows("BaseUI/Top/TopBar/Left/UpgradeBtn"));
  OpenWindow("UpgradeRoleView", engine::Value::Of(Game()));
  ASSERT_TRUE(Run().Tap("UpgradeRoleView", "Panel/CloseBtn"));
  Run().H().Step(2);
  EXPECT_EQ(User().Level, lastLevel_);
  EXPECT_EQ(ErrorLines(), 0u);
}

}  // namespace
