/*
 * Plays the decoration window against the running game: buying, locked rows, the red dot and rows
 * at their last level. Each window test starts from saved records, sets the gold, and steps game
 * time so that windows and animations can follow before it reads nodes by path. The longest test
 * follows one purchase from the tap through the icon's flight to the model in the scene. A
 * separate test checks the flight's speed and arc formulas without starting the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindowRun.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "economy/OVDecoration.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/scene/Node.h"
#include "hud/windows/decoration/DecorationEffect.h"
#include "hud/windows/decoration/DecorationView.h"
#include "scene/decor/ISceneDecoration.h"
#include "services/Localization.h"

namespace {

using windows_test::kDecorationWindow;
using Type = Orvane::OVGameConfig::DecorationType;

// These ids also appear as text in the saved records below, in keys such as DecorationData103001
// and in their DecID, so both must change together.
constexpr int kPort = 103001;
constexpr int kFirstPark = 101001;
// A full path from the scene root, unlike Row, whose result is relative to the window.
constexpr const char* kPage = "UIRoot/Page/KTPage/Maingame/";

std::string Row(const std::string& type, const std::string& part) {
  return "Content/bg/Items/" + type + "/" + part;
}

// The balloons of the port and of the first park (where the page opens) available, not yet
// bought; the ice-cream cars not yet unlocked.
const content_test::FeatureRun::Records kBalloonsOnSale = {
    {"DecorationData103001", R"({"DecID":103001,"Detail":{"balloon":0},"IsModify":false})"},
    {"DecorationData101001", R"({"DecID":101001,"Detail":{"balloon":0},"IsModify":false})"},
    {"UserGameData0", R"({"ID":0,"Level":3,"IsModify":false})"},
};

// Adds shortcuts to the WindowTest base for the decorations of both places, the flying icon, the
// models in the scene and the red dot.
class DecorationWindowTest : public windows_test::WindowTest {
 protected:
  Orvane::OVDecoration& PortDecorations() { return game_->portManager->Decorations(); }
  Orvane::OVDecoration& ParkDecorations() {
    return game_->factoryManager->GetPark(kFirstPark)->Decorations();
  }
  Orvane::DecorationEffect* Flight() {
    engine::Node* n = Run().H().Find(std::string(kPage) + "Popup/Flutter/DecorationEffect");
    // Null when the page has no such node, so a test should check the result before using it.
    return n ? n->GetComponent<Orvane::DecorationEffect>() : nullptr;
  }
  // The balloon models the scene shows.
  int BalloonModels() {
    int n = 0;
    engine::Node* root = Run().H().Find("SceneRoot");
    // -1 keeps a missing scene apart from a scene without balloons, so a check for 0 cannot pass
    // by accident.
    if (!root) return -1;
    for (auto* place : root->GetComponentsInChildren<Orvane::ISceneDecoration>(true)) {
      // Adds one per match; empty slots in the list are skipped.
      for (engine::Node* model : place->list) n += model && model->Name() == "balloon";
    }
    return n;
  }
  bool DotShown() {
    return Run().H().IsActive(std::string(kPage) +
                              "BaseUI/Top/TopBar/Right/DecorationRedDot/RedDot");
  }
};

TEST_F(DecorationWindowTest, ABoughtDecorationFliesToItsPlaceAndShowsThereOnce) {
  ASSERT_TRUE(StartWith(kBalloonsOnSale));
  // The baseline for the counts below: any model found later comes from this test's purchase.
  ASSERT_EQ(BalloonModels(), 0);
  Orvane::DecorationEffect* flight = Flight();
  ASSERT_NE(flight, nullptr);
  SetGold(100000);
  // The page's decoration button opens the window for the place on screen (the first park).
  ASSERT_TRUE(Run().H().ClickNode(std::string(kPage) + "BaseUI/Top/TopBar/Right/Ornament"));
  Run().H().StepSeconds(0.5);
  ASSERT_NE(Run().Window(kDecorationWindow), nullptr);
  // In a park the hot-air balloon has its row.
  EXPECT_TRUE(Shown(kDecorationWindow, "Content/bg/Items/hotballoon"));

  // Quoted before the tap, because the row shows the cost of the next level and buying moves that
  // on.
  const Orvane::BigNumber price = Game().Shop().QuoteDecoration(kFirstPark, Type::balloon).cost;
  EXPECT_EQ(Text(kDecorationWindow, Row("balloon", "Btn/Value/Text")),
            Orvane::NumUtils::SimpleToNormalValue(price));
  ASSERT_TRUE(Tap(kDecorationWindow, Row("balloon", "Btn")));
  // The level rises at once, before the icon moves, so the purchase does not depend on the
  // animation finishing.
  EXPECT_EQ(ParkDecorations().upgradePoints.at(Type::balloon).CurrentLevel(), 1);
  // The icon takes off from the row and heads for the balloons' place in the park; further
  // taps are ignored until the window closes.
  Run().H().Step(2);
  EXPECT_TRUE(flight->Flying());
  engine::Node* place = nullptr;
  for (auto* scene :
       Run().H().Find("SceneRoot")->GetComponentsInChildren<Orvane::ISceneDecoration>(true)) {
    // Parks are told apart by parkID; the first decoration point is taken as the balloons' place.
    if (scene->parkID == kFirstPark && !scene->decorationPoints.empty()) {
      place = scene->decorationPoints[0];
    }
  }
  ASSERT_NE(place, nullptr);
  // Converts the place's world position into the flight node's UI coordinates, so that it can be
  // compared with the icon's local position. The target is worked out anew on each call, so it
  // stays right if the view moves.
  auto distanceLeft = [&] {
    const engine::Vector2 target = Orvane::UIUtils::WorldToUIAnchPos(*place, flight->node(), {});
    const engine::Vector3 at = flight->MoveObj->LocalPosition();
    return std::hypot(target.x - at.x, target.y - at.y);
  };
  Run().H().StepSeconds(0.4);
  // Taken while the icon is on its way, as the yardstick for the landing check.
  const float early = distanceLeft();
  // The tap's own result is left unchecked; what matters is that the level stays at 1.
  Tap(kDecorationWindow, Row("balloon", "Btn"));
  EXPECT_EQ(ParkDecorations().upgradePoints.at(Type::balloon).CurrentLevel(), 1);
  // Steps past the window's own closing delay with a little to spare, so a changed kCloseDelay
  // needs no change here.
  Run().H().StepSeconds(Orvane::DecorationView::kCloseDelay + 0.1);
  EXPECT_EQ(Run().Window(kDecorationWindow), nullptr);
  EXPECT_EQ(BalloonModels(), 0) << "the model waits for the icon to land";
  float last = early;
  ASSERT_TRUE(Run().H().StepUntil(
      [&] {
        // Updated only while flying, so after landing it keeps the last distance measured in the
        // air.
        if (flight->Flying()) last = distanceLeft();
        return !flight->Flying();
      },
      6.0));
  // The limit grows with the flight: with 500 units left at the early reading, the last reading
  // must be below 70.
  EXPECT_LT(last, 0.1f * early + 20.0f) << "the icon lands where the model appears";
  // Gives the scene two frames after the landing to show the model.
  Run().H().Step(2);
  EXPECT_EQ(BalloonModels(), 1);

  // A second level keeps the window open and brings no second flight or model.
  Run().H().ClickNode(std::string(kPage) + "BaseUI/Top/TopBar/Right/Ornament");
  Run().H().StepSeconds(1.2);
  ASSERT_TRUE(Tap(kDecorationWindow, Row("balloon", "Btn")));
  EXPECT_EQ(ParkDecorations().upgradePoints.at(Type::balloon).CurrentLevel(), 2);
  // Long enough for the window to have closed or a flight to have started, had the second level
  // behaved like the first.
  Run().H().StepSeconds(1.5);
  EXPECT_NE(Run().Window(kDecorationWindow), nullptr);
  EXPECT_FALSE(flight->Flying());
  EXPECT_EQ(BalloonModels(), 1);
}

TEST_F(DecorationWindowTest, ALockedDecorationShowsItsUnlockLevelAndFirstBonusAndTakesNoTap) {
  ASSERT_TRUE(StartWith(kBalloonsOnSale));
  SetGold(100000);
  // Opens the window directly for the port, since the page's button would open it for the park on
  // screen.
  Open(kDecorationWindow, kPort);
  Run().H().StepSeconds(1.1);
  const Orvane::OVDecorationConfig& car = *PortDecorations().Config().Find(Type::icecreamCar);
  Orvane::Localization& text = Orvane::Localization::Instance();
  // Lock and price exclude each other: a locked row shows its unlock level in place of the cost.
  EXPECT_TRUE(Shown(kDecorationWindow, Row("icecreamCar", "Btn/Lock")));
  EXPECT_FALSE(Shown(kDecorationWindow, Row("icecreamCar", "Btn/Value")));
  EXPECT_EQ(Text(kDecorationWindow, Row("icecreamCar", "Btn/LockLv")),
            text.GetValue("Lv") + " " + std::to_string(car.UnlockLevel));
  // The locked colour wraps the whole text. The bonus is that of level 1, the first one the player
  // would get; a RewardNum of 5 there reads as "+5%".
  EXPECT_EQ(Text(kDecorationWindow, Row("icecreamCar", "Ticket/Text")),
            "<color=#74A1F5>" + text.GetValue("Ornament.icecreamCar") + "+" +
                std::to_string(car.RewardNum.at(1)) + "%</color>");
  // Gold is plentiful, so only the lock can be what stops this tap.
  Tap(kDecorationWindow, Row("icecreamCar", "Btn"));
  EXPECT_FALSE(PortDecorations().IsUnlock(Type::icecreamCar));
  // At the port there is no hot-air balloon.
  EXPECT_FALSE(Shown(kDecorationWindow, "Content/bg/Items/hotballoon"));
  // The balloon's colour is the unlocked one.
  const std::string balloon = Text(kDecorationWindow, Row("balloon", "Ticket/Text"));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(balloon.rfind("<color=#28DB96>", 0), 0u) << balloon;
  // A bonus reads as a percentage, but a queue's extra places as a count, whichever
  // decoration gives them.
  for (const Type type : {Type::balloon, Type::icecreamCar, Type::autoSaleBox}) {
    const std::string name(Orvane::OVDecoration::TypeName(type));
    const Orvane::OVDecorationConfig& row = *PortDecorations().Config().Find(type);
    // The config holds the reward type as a plain value, so it is cast to the enum before the
    // comparison.
    const bool count = static_cast<Orvane::OVGameConfig::RewardType>(row.RewardType) ==
                       Orvane::OVGameConfig::RewardType::queueVolume;
    const std::string shown = Text(kDecorationWindow, Row(name, "Ticket/Text"));
    // Works in both directions: a queue reward must have no percent sign, and any other reward
    // must have one.
    EXPECT_EQ(shown.find('%') == std::string::npos, count) << shown;
  }
}

TEST_F(DecorationWindowTest, TheRedDotFollowsWhetherADecorationCanBeBought) {
  ASSERT_TRUE(StartWith(kBalloonsOnSale));
  // Gold is the only thing that changes between the three checks, so the dot has to follow it both
  // on and off. Each change is followed by 0.7 s of game time for the page to react.
  SetGold(0);
  Run().H().StepSeconds(0.7);
  EXPECT_FALSE(DotShown());
  SetGold(100000);
  Run().H().StepSeconds(0.7);
  EXPECT_TRUE(DotShown());
  SetGold(0);
  Run().H().StepSeconds(0.7);
  EXPECT_FALSE(DotShown());
}

// Every track of the port and of the first park at its last level, every park open and
// every manager hired.
const content_test::FeatureRun::Records kEverythingMax = {
    {"UserGameData0", R"({"ID":0,"Level":60,"IsModify":false})"},
    {"OVManagerData0",
     R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,"IsModify":false})"},
    {"OVDockData102001", R"({"DockID":102001,"BoothSpeedLevel":60,"TicketLevel":60,)"
                         R"("RebuildTimes":4,"IsModify":false})"},
    {"ManagerData103001", R"({"SceneID":103001,"AdTimesDetail":{},)"
                          R"("ManagerDetail":{"1":1,"2":1,"3":1,"4":1},"ModelID":[],)"
                          R"("BuffTime":{},"IsModify":false})"},
    {"DecorationData103001", R"({"DecID":103001,"Detail":{"balloon":10,"icecreamCar":10,)"
                             R"("autoSaleBox":10},"IsModify":false})"},
    {"DecorationData101001", R"({"DecID":101001,"Detail":{"balloon":10,"icecreamCar":10,)"
                             R"("autoSaleBox":10,"hotballoon":10},"IsModify":false})"},
};

TEST_F(DecorationWindowTest, AtEveryLastLevelTheWindowsShowTheirMaximumWithoutAnErrorLine) {
  ASSERT_TRUE(StartWith(kEverythingMax));
  // Ample gold, so a refused purchase or a greyed button comes from the level and not from the
  // price.
  SetGold(1000000000);
  using UPT = Orvane::OVGameConfig::UpgradePointType;
  for (UPT t : {UPT::dockBoothSpeedLevel, UPT::dockTicketLevel}) {
    // Confirms that the saved levels really are the last ones; without this, a longer upgrade
    // table would make the window checks fail for an unclear reason.
    ASSERT_EQ(Game().Shop().QuoteDock(102001, t).refusal, Orvane::PurchaseRefusal::MaxLevel);
  }
  // Errors logged during start-up are not this test's concern; only those that come after this
  // point count.
  const std::size_t errors = ErrorLines();

  Open(windows_test::kDockWindow, 102001);
  Run().H().StepSeconds(1.2);
  for (const char* row : {"Booth", "Ticket"}) {
    SCOPED_TRACE(row);
    const std::string btn = std::string("Content/bg/Group/") + row + "/Btn";
    // At the last level the maximum mark replaces the price and the button is grey and cannot be
    // pressed. The decoration rows below follow the same pattern.
    EXPECT_TRUE(Shown(windows_test::kDockWindow, btn + "/Max"));
    EXPECT_FALSE(Shown(windows_test::kDockWindow, btn + "/Value"));
    EXPECT_TRUE(Shown(windows_test::kDockWindow, btn + "/Gray"));
    EXPECT_FALSE(Pressable(windows_test::kDockWindow, btn));
    EXPECT_FALSE(
        Shown(windows_test::kDockWindow, std::string("Content/bg/Group/") + row + "/ADBtn"));
  }
  // The four ids match the ManagerDetail entries in the saved records.
  for (int id = 1; id <= 4; ++id) {
    EXPECT_TRUE(
        Shown(windows_test::kDockWindow, "Content/bg/Managers/" + std::to_string(id) + "/Btn"));
  }
  Orvane::UIManager::Instance().CloseWindow(windows_test::kDockWindow);

  for (int place : {kPort, 101001}) {
    SCOPED_TRACE(place);
    Open(kDecorationWindow, place);
    Run().H().StepSeconds(1.2);
    for (const char* type : {"balloon", "icecreamCar", "autoSaleBox", "hotballoon"}) {
      // The port has no hot-air balloon row, so that type is checked in the park only.
      if (place == kPort && std::string(type) == "hotballoon") continue;
      SCOPED_TRACE(type);
      EXPECT_TRUE(Shown(kDecorationWindow, Row(type, "Btn/Max")));
      EXPECT_FALSE(Shown(kDecorationWindow, Row(type, "Btn/Value")));
      EXPECT_TRUE(Shown(kDecorationWindow, Row(type, "Btn/Gray")));
      EXPECT_FALSE(Pressable(kDecorationWindow, Row(type, "Btn")));
    }
    Orvane::UIManager::Instance().CloseWindow(kDecorationWindow);
  }
  // There is gold but nothing left to buy, so the dot must stay off.
  EXPECT_FALSE(DotShown());
  EXPECT_EQ(ErrorLines(), errors);
  const auto lines = Run().H().Logs().Lines();
  std::size_t seen = 0;
  for (const auto& line : lines) {
    if (line.level != engine::LogLevel::Error) continue;
    // Skips as many error lines as were there before the windows opened and reports the rest by
    // text: with 2 earlier errors, the third is the first one shown.
    if (++seen > errors) ADD_FAILURE() << line.text;
  }
}

}  // namespace

namespace {

// The flight's speed keeps short and long flights in proportion; the band from 600 to 750
// flies at 600.
TEST(DecorationFlightTest, SpeedAndArcFollowTheDistance) {
  struct Case {
    float distance;
    float speed;
  };
  // The values sit on the edges of the bands: 750 itself still flies at 600, between 400 and 500
  // speed equals distance, and 300 shows that it does not drop below 400.
  for (const Case c : {Case{800, 750}, Case{750, 600}, Case{650, 600}, Case{600, 600},
                       Case{500, 500}, Case{400, 400}, Case{300, 400}}) {
    EXPECT_FLOAT_EQ(Orvane::DecorationEffect::SpeedFor(c.distance), c.speed) << c.distance;
  }
  // A negative distance still gives a positive arc height.
  EXPECT_FLOAT_EQ(Orvane::DecorationEffect::ArcHeight(-520.0f), 200.0f);
  EXPECT_FLOAT_EQ(Orvane::DecorationEffect::ArcHeight(400.0f), 100.0f);
  EXPECT_FLOAT_EQ(Orvane::DecorationEffect::ArcHeight(120.0f), 50.0f);
}

}  // namespace
