/*
 * Tests the three upgrade buttons at the bottom of the screen, which serve whichever place is
 * shown: boat and dock levels at the port, ticket, speed and seats at a park. A test puts the
 * player at a place with a set amount of gold, steps the harness where the bar has to redraw, and
 * taps. Levels and gold are then compared with the game's own records, and captions, icons and
 * grey state with what the place calls for.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "config/OVGameConfig.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/bars/UpgradeButton.h"

namespace {

using Orvane::BigNumber;
using Type = Orvane::OVGameConfig::UpgradePointType;

// One row per button: its node name, the upgrade it should buy at that place, and its caption.
struct Slot {
  const char* button;
  Type type;
  const char* caption;
};

constexpr Slot kPortSlots[] = {{"UpgradeTicket", Type::portBoatSpeedLevel, "Boat Speed"},
                               {"UpgradeSpeed", Type::portBoatSizeLevel, "Boat Size"},
                               {"UpgradeTube", Type::portDockLevel, "Dock Length"}};
// The same three buttons as at the port, bound to other upgrades.
constexpr Slot kParkSlots[] = {{"UpgradeTicket", Type::parkTicketLevel, "Ticket Price"},
                               {"UpgradeSpeed", Type::parkSpeedLevel, "Speed"},
                               {"UpgradeTube", Type::parkSeatLevel, "Seats"}};

class BottomBarTest : public hud_test::PageTest {
 protected:
  void SetUp() override {
    Start(true);
    // Nothing sells while the test counts the gold.
    game_->portManager->Pause();
    game_->factoryManager->Pause();
  }
  static std::string Button(const char* name) {
    return std::string("BaseUI/Buttom/") + name + "/BtnIma";
  }
  // Parts lie below BtnIma, so a path is completed with names such as "Gray" or "LvBadge/Lv".
  static std::string Part(const char* name, const char* part) {
    return std::string("BaseUI/Buttom/") + name + "/BtnIma/" + part;
  }
  Orvane::OVPark& FirstPark() { return *game_->factoryManager->GetPark(101001); }
  // Reads the saved record and not the button; a type other than the two boat levels gives the
  // dock level.
  int PortLevel(Type type) {
    const Orvane::OVPortData& r = game_->portManager->Record();
    return type == Type::portBoatSpeedLevel  ? r.BoatSpeedLevel
           : type == Type::portBoatSizeLevel ? r.BoatSizeLevel
                                             : r.DockLevel;
  }
  int ParkLevel(Type type) {
    const Orvane::OVParkData& r = FirstPark().Record();
    return type == Type::parkTicketLevel  ? r.TicketLevel
           : type == Type::parkSpeedLevel ? r.SpeedLevel
                                          : r.SeatLevel;
  }
};

TEST_F(BottomBarTest, AtThePortEachButtonBuysItsLevelForTheQuotedGold) {
  // Index 1 is the port; the steps after it let the bar redraw before its texts are read.
  game_->factoryManager->GoVisitPark(1);
  run_.harness.Step(4);
  SetGold(1000000);
  for (const Slot& slot : kPortSlots) {
    SCOPED_TRACE(slot.button);
    const int level = PortLevel(slot.type);
    // Quoted for the current level before the tap, as buying moves the level on.
    const BigNumber cost = game_->portManager->upgradePoints.at(slot.type).bigNumber(level);
    EXPECT_EQ(TextOf(Part(slot.button, "Text")), slot.caption);
    EXPECT_EQ(TextOf(Part(slot.button, "LvBadge/Lv")), std::to_string(level));
    EXPECT_EQ(TextOf(Part(slot.button, "Value/Text")), Orvane::NumUtils::SimpleToNormalValue(cost));
    BigNumber expected = Player().GetGold();
    expected.Subtract(cost);
    ASSERT_TRUE(Click(Button(slot.button)));
    EXPECT_EQ(PortLevel(slot.type), level + 1);
    EXPECT_EQ(Player().GetGold(), expected);
    run_.harness.Step(4);
    EXPECT_EQ(TextOf(Part(slot.button, "LvBadge/Lv")), std::to_string(level + 1));
  }
  // UpgradeTicket was tapped at the port, so the park's ticket level must not move.
  EXPECT_EQ(FirstPark().Record().TicketLevel, 1);
}

TEST_F(BottomBarTest, AtAParkEachButtonBuysTheParksLevel) {
  // The page opens on the first park, index 2, so no visit is needed.
  ASSERT_EQ(Orvane::KTInputReceiver::index, 2);
  SetGold(1000000);
  for (const Slot& slot : kParkSlots) {
    SCOPED_TRACE(slot.button);
    const int level = ParkLevel(slot.type);
    const BigNumber cost = FirstPark().upgradePoints.at(slot.type).bigNumber(level);
    EXPECT_EQ(TextOf(Part(slot.button, "Text")), slot.caption);
    BigNumber expected = Player().GetGold();
    expected.Subtract(cost);
    ASSERT_TRUE(Click(Button(slot.button)));
    EXPECT_EQ(ParkLevel(slot.type), level + 1);
    EXPECT_EQ(Player().GetGold(), expected);
  }
  EXPECT_EQ(game_->portManager->Record().BoatSpeedLevel, 1);
}

TEST_F(BottomBarTest, AButtonGreysWhenTheGoldIsShortAndTheTapBuysNothing) {
  const BigNumber cost = FirstPark().upgradePoints.at(Type::parkTicketLevel).bigNumber(1);
  // One gold short of the price, the nearest amount that must still be refused.
  BigNumber shortOf = cost;
  shortOf.Subtract(BigNumber(1));
  Player().SetGold(shortOf);
  run_.harness.Step(4);
  EXPECT_TRUE(Shown(Part("UpgradeTicket", "Gray")));
  auto* button = run_.harness.Find(hud_test::PageTest::PagePath(Button("UpgradeTicket")))
                     ->GetComponent<engine::ui::Button>();
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(Shown(Part("UpgradeTicket", "Shine/Masker")));
  // The result of Click is left unchecked; level and gold show whether anything was bought.
  Click(Button("UpgradeTicket"));
  EXPECT_EQ(FirstPark().Record().TicketLevel, 1);
  EXPECT_EQ(Player().GetGold(), shortOf);

  // Gold equal to the cost draws the button pressable.
  Player().SetGold(cost);
  run_.harness.Step(4);
  EXPECT_FALSE(Shown(Part("UpgradeTicket", "Gray")));
  EXPECT_TRUE(button->Interactable());
}

TEST_F(BottomBarTest, AtTheLastLevelTheButtonShowsMaxAndDoesNotReact) {
  Orvane::GoldUpgradePoint& seats = FirstPark().upgradePoints.at(Type::parkSeatLevel);
  // Puts the point at its last level directly, without paying for each step.
  seats.CurrentLevel(seats.MaxLevel());
  // Plenty of gold, so the grey comes from the level and not from the price.
  SetGold(1000000000);
  run_.harness.Step(4);
  EXPECT_TRUE(Shown(Part("UpgradeTube", "Max")));
  EXPECT_FALSE(Shown(Part("UpgradeTube", "Value")));
  EXPECT_TRUE(Shown(Part("UpgradeTube", "Gray")));
  const int before = FirstPark().Record().SeatLevel;
  Click(Button("UpgradeTube"));
  EXPECT_EQ(FirstPark().Record().SeatLevel, before);
  // The other two still buy.
  EXPECT_FALSE(Shown(Part("UpgradeSpeed", "Gray")));
}

TEST_F(BottomBarTest, ATapRightAfterASwitchBuysForThePlaceNowOnScreen) {
  SetGold(1000000);
  game_->factoryManager->GoVisitPark(1);
  // No redraw has happened yet: the binding already follows the place.
  ASSERT_TRUE(Click(Button("UpgradeTicket")));
  // Boat speed went from 1 to 2 while the ticket stayed at 1.
  EXPECT_EQ(game_->portManager->Record().BoatSpeedLevel, 2);
  EXPECT_EQ(FirstPark().Record().TicketLevel, 1);
}

TEST_F(BottomBarTest, TheButtonsTakeThePlacesFaceAndTheStatsIcon) {
  auto* ticket = run_.harness.Find(hud_test::PageTest::PagePath("BaseUI/Buttom/UpgradeTicket"))
                     ->GetComponent<Orvane::UpgradeButton>();
  // The face is named after the place: 101001 is the first park's id, and the port's face below
  // ends in 103001.
  EXPECT_EQ(ticket->BtnIma->SpriteName(), "btn_101001");
  EXPECT_EQ(ticket->Icon->SpriteName(), "TicketLv");
  game_->factoryManager->GoVisitPark(1);
  run_.harness.Step(4);
  EXPECT_EQ(ticket->BtnIma->SpriteName(), "btn_103001");
  EXPECT_EQ(ticket->Icon->SpriteName(), "BoatSpeedLv");
}

}  // namespace
