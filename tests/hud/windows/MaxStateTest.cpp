/*
 * Builds a game in which everything is at the end of its tables and then opens the place windows
 * one after another to see that each shows its last state without an error line. The fixture gets
 * there in two ways: park tracks, decorations and player level are written into the store and
 * loaded by a restart, while port, docks and managers are bought through the shop. The single test
 * first confirms that the end was reached, then walks through docks, decorations, parks, map and
 * level-up window. Each window is closed before the next place is opened.
 */
#include <string>
#include <vector>

#include "PlaceWindows.h"
#include "config/OVManagerConfig.h"
#include "economy/OVDock.h"
#include "economy/OVManager.h"
#include "economy/OVPark.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/windows/park/UpgradeParkView.h"
#include "services/Localization.h"

namespace {

using Orvane::OVGameConfig;
using windows_test::PlaceWindowsTest;

// Every park open, every track of the port, the docks and the parks, every manager, every
// decoration and the player's level at the end of their tables.
class MaxStateTest : public PlaceWindowsTest {
 protected:
  // Two starts are needed. The first opens all parks so that their upgrade points can be asked for
  // the highest level; the second loads the records written from those answers.
  void SetUp() override {
    const char* allOpen =
        R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,"IsModify":false})";
    ASSERT_TRUE(Boot({{"OVManagerData0", allOpen}}));
    for (Orvane::OVPark* park : Game()->factoryManager->Parks()) {
      // Each pass adds one member, so the record grows from {"ParkID":101001 to a list of six
      // levels, and the closing part is added when it is stored. Taking the levels from MaxLevel
      // keeps the test right when the tables change.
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
    // Every decoration of every place on offer, at its first level.
    const char* kDecorations[] = {"balloon", "icecreamCar", "autoSaleBox", "hotballoon"};
    // The port is among the places, so it gets a decoration record like the parks.
    for (int place : Places()) {
      std::string detail;
      // DecorationType is used as the index into kDecorations, so that array must keep the order
      // of the type values. A comma is put before every entry but the first, which keeps the JSON
      // valid for any number of rows.
      for (const Orvane::OVDecorationConfig& row : OVGameConfig::GetOVDecorationConfig(place)) {
        detail += std::string(detail.empty() ? "" : ",") + "\"" + kDecorations[row.DecorationType] +
                  "\":0";
      }
      Run().H().Store().Set("DecorationData" + std::to_string(place),
                            R"({"DecID":)" + std::to_string(place) + R"(,"Detail":{)" + detail +
                                R"(},"IsModify":false})");
    }
    // Taken from the running game before the restart, because the saved level has to be the last
    // one in the table.
    lastLevel_ = Game()->player->lvPoint.MaxLevel();
    Run().H().Store().Set("UserGameData0", R"({"ID":0,"Level":)" + std::to_string(lastLevel_) +
                                               R"(,"Gold":"{tT,900}","Exp":"{tT,900}",
                                                   "IsModify":false})");
    // The records above take effect only here. The error check comes before any purchase, so it
    // speaks for the loaded save alone.
    ASSERT_TRUE(Restart());
    // The save itself is sound: nothing is clamped or replaced at start.
    ASSERT_EQ(ErrorLines(), 0u);
    BuyEverythingElse();
  }

  // The port, every dock (with its rebuilds), every manager and every decoration bought up to
  // the end through the shop, with gold and videos to spare.
  void BuyEverythingElse() {
    using UPT = OVGameConfig::UpgradePointType;
    // Asks the game for the shop at each use instead of holding on to one across purchases.
    auto shop = [this] { return Game()->Game().Shop(); };
    // One round tries each purchase once, and a round that buys nothing ends the loop. The limit
    // of 20000 only keeps the test from running forever if some purchase never reached its end.
    for (int round = 0; round < 20000; ++round) {
      // Refilled every round so that price does not decide which purchases succeed.
      User().SetGold(Orvane::BigNumber::Largest());
      bool bought = false;
      for (UPT t : {UPT::portBoatSpeedLevel, UPT::portBoatSizeLevel, UPT::portDockLevel}) {
        // The purchase stands to the left of || on purpose. Written the other way round, the first
        // success would short-circuit the rest of the round and skip those purchases.
        bought = shop().TryPort(t).Bought() || bought;
      }
      for (Orvane::OVDock* dock : Game()->portManager->Docks()) {
        for (UPT t : {UPT::dockBoothSpeedLevel, UPT::dockTicketLevel}) {
          const Orvane::PurchaseOutcome outcome = shop().TryDock(dock->DockID(), t);
          bought = outcome.Bought() || bought;
          // A dock track can stop at a rebuild before its last level. Rebuilding here counts as
          // progress, so another round follows and the track can go on.
          if (outcome.refusal == Orvane::PurchaseRefusal::NeedsRebuild) {
            bought = shop().TryRebuild(dock->DockID()).Bought() || bought;
          }
        }
      }
      for (int place : Places()) {
        for (int type = 0; type < 4; ++type) {
          bought = shop()
                       .TryDecoration(place, static_cast<OVGameConfig::DecorationType>(type))
                       .Bought() ||
                   bought;
        }
        Orvane::OVManager& managers = *ManagersOf(place);
        for (const Orvane::OVManagerConfig& config : managers.Config()) {
          // A level other than 0 means the manager is already hired, so a later round does not try
          // again.
          if (managers.Level(config.ID) != 0) continue;
          // Managers with UpgradeType 0 are hired directly, the others through a video, and each
          // kind has its own shop call.
          bought = (config.UpgradeType == 0 ? shop().TryHire(place, config.ID)
                                            : shop().TryManagerAd(place, config.ID))
                       .Bought() ||
                   bought;
        }
      }
      if (!bought) break;
    }
    // The last purchases may have used some of the gold, so it is filled up once more, and a few
    // steps let the page catch up.
    User().SetGold(Orvane::BigNumber::Largest());
    Run().H().Step(4);
  }
  // The port comes first, then the parks in the order of the configuration. Saving, buying and the
  // decoration checks all go through this list.
  std::vector<int> Places() const {
    std::vector<int> places{OVGameConfig::DefaultPortID};
    places.insert(places.end(), OVGameConfig::DefaultParkID.begin(),
                  OVGameConfig::DefaultParkID.end());
    return places;
  }
  // The port's managers belong to the port manager, the others to their park. The park is used
  // without a null check, so the place must be the port or a park that is open.
  Orvane::OVManager* ManagersOf(int place) {
    if (place == OVGameConfig::DefaultPortID) return &Game()->portManager->Managers();
    return &Game()->factoryManager->GetPark(place)->Managers();
  }
  // Every manager of the place's card list in a window is hired: its boost button shows.
  void ExpectEveryCardHired(const std::string& window, const std::string& cards, int place) {
    // The window must already be open. Each card is checked both ways, in the economy by level and
    // on screen by the nodes that replace the lock button.
    for (const Orvane::OVManagerConfig& config : ManagersOf(place)->Config()) {
      const std::string card = cards + std::to_string(config.ID);
      EXPECT_EQ(ManagersOf(place)->Level(config.ID), 1) << card;
      EXPECT_TRUE(Run().IsShown(window, card + "/Btn")) << card;
      EXPECT_FALSE(Run().IsShown(window, card + "/LockButton")) << card;
      EXPECT_TRUE(Run().IsShown(window, card + "/LockMoveLight")) << card;
    }
  }

  // Set in SetUp from the level table and compared at the end of the test to show that the level
  // did not move past it.
  int lastLevel_ = 0;
};

TEST_F(MaxStateTest, EveryPlaceWindowShowsItsLastLevelsWithoutAnErrorLine) {
  using UPT = OVGameConfig::UpgradePointType;
  // The loops below go over the configured IDs, so every configured park and dock must exist
  // before they start.
  ASSERT_EQ(Game()->factoryManager->Parks().size(), OVGameConfig::DefaultParkID.size());
  ASSERT_EQ(Game()->portManager->Docks().size(), OVGameConfig::DefaultDockID.size());
  for (UPT t : {UPT::portBoatSpeedLevel, UPT::portBoatSizeLevel, UPT::portDockLevel}) {
    // Confirms that the buying loop ended because the tracks were full and not because it ran into
    // its round limit.
    ASSERT_EQ(Game()->Game().Shop().QuotePort(t).refusal, Orvane::PurchaseRefusal::MaxLevel);
  }

  // Every dock: both rows at "max", no rebuild left to offer, every port manager hired.
  for (int id : OVGameConfig::DefaultDockID) {
    SCOPED_TRACE(id);
    OpenWindow("UpgradeDockView", id);
    // Gives the window time to finish opening before its rows are read.
    Run().H().StepSeconds(1.2);
    ASSERT_NE(Run().Window("UpgradeDockView"), nullptr);
    for (const char* row : {"Booth", "Ticket"}) {
      const std::string path = std::string("Content/bg/Group/") + row;
      // At the last level "Max" takes the place of the price, the button is grey, and the video
      // button is gone as well.
      EXPECT_TRUE(Run().IsShown("UpgradeDockView", path + "/Btn/Max")) << row;
      EXPECT_TRUE(Run().IsShown("UpgradeDockView", path + "/Btn/Gray")) << row;
      EXPECT_FALSE(Run().IsShown("UpgradeDockView", path + "/Btn/Value")) << row;
      EXPECT_FALSE(Run().IsShown("UpgradeDockView", path + "/ADBtn")) << row;
    }
    ExpectEveryCardHired("UpgradeDockView", "Content/bg/Managers/", OVGameConfig::DefaultPortID);
    ASSERT_TRUE(Run().Tap("UpgradeDockView", "Content/bg/Close"));
    Run().H().Step(2);
  }

  // Every place's decorations at their last level.
  for (int place : Places()) {
    SCOPED_TRACE(place);
    OpenWindow("DecorationView", place);
    Run().H().StepSeconds(1.2);
    engine::Node* items = Run().Part("DecorationView", "Content/bg/Items");
    ASSERT_NE(items, nullptr);
    // Hidden items are skipped, as a place may not offer each kind. The count then proves that at
    // least one item was checked, since the loop would otherwise pass on an empty list.
    int shown = 0;
    for (std::size_t i = 0; i < items->ChildCount(); ++i) {
      engine::Node* item = items->Child(i);
      if (!item->ActiveSelf()) continue;
      ++shown;
      const std::string path = "Content/bg/Items/" + item->Name() + "/Btn";
      EXPECT_TRUE(Run().IsShown("DecorationView", path + "/Max")) << item->Name();
      EXPECT_TRUE(Run().IsShown("DecorationView", path + "/Gray")) << item->Name();
      EXPECT_FALSE(Run().IsShown("DecorationView", path + "/Value")) << item->Name();
    }
    EXPECT_GT(shown, 0);

    // Closed through the manager by name, so the next place starts with a newly opened window.
    Orvane::UIManager::Instance().CloseWindow("DecorationView");
    Run().H().Step(2);
  }

  for (int id : OVGameConfig::DefaultParkID) {
    SCOPED_TRACE(id);
    OpenWindow("UpgradeParkView", id);
    ASSERT_NE(Run().Window("UpgradeParkView"), nullptr);
    // The park window shows three rows here, although six park levels were saved.
    for (int row = 0; row < 3; ++row) {
      const std::string path = "Panel/Content/bg/Group/Item" + std::to_string(row) + "/Btn";
      EXPECT_TRUE(Run().IsShown("UpgradeParkView", path + "/Max")) << row;
      EXPECT_TRUE(Run().IsShown("UpgradeParkView", path + "/Gray")) << row;
      EXPECT_FALSE(Run().IsShown("UpgradeParkView", path + "/Value")) << row;
    }
    ExpectEveryCardHired("UpgradeParkView", "Panel/Content/bg/Managers/", id);
    ASSERT_TRUE(Run().Tap("UpgradeParkView", "Panel/Close"));
    Run().H().Step(2);
  }

  // The map: every place built, with its income, and every one but the place on screen can be
  // visited.
  ASSERT_TRUE(TapPage("BaseUI/Top/TopBar/Right/Map"));
  Run().H().StepSeconds(0.5);
  // Entry 1 is the port and 2 to 5 are the four parks, so entry 5 leads to park 101004, whose
  // income is compared below.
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
  // The expected income is read from the park after arrival, so both sides describe the same
  // moment.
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
  // Opened directly, since the top bar has no button for it at this level. Closing the window
  // would normally take the level-up, so the level check below shows that the last level holds.
  OpenWindow("UpgradeRoleView", engine::Value::Of(Game()));
  ASSERT_TRUE(Run().Tap("UpgradeRoleView", "Panel/CloseBtn"));
  Run().H().Step(2);
  EXPECT_EQ(User().Level, lastLevel_);
  EXPECT_EQ(ErrorLines(), 0u);
}

}  // namespace
