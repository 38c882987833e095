/*
 * Boots a game whose docks and parks are open, taps the icons floating over them and checks that
 * the window which appears belongs to the tapped place. SetUp brings the saved game to that state
 * and then stops the harbour. The test walks a table of places: Visit moves the view there, the
 * icon is tapped through the page, and Shown fetches the window's component so its ID and price
 * can be compared. Each window is closed before the next case.
 */
#include <string>

#include "PlaceWindows.h"
#include "config/OVGameConfig.h"
#include "economy/Economy.h"
#include "hud/windows/dock/UpgradeDockView.h"
#include "hud/windows/park/UpgradeParkView.h"
#include "services/Localization.h"

namespace {

using Orvane::OVGameConfig;
using windows_test::PlaceWindowsTest;

class SceneIconWindowsTest : public PlaceWindowsTest {
 protected:
  // Every park open, then every dock opened by buying the port's dock length.
  void SetUp() override {
    // The parks come open from this saved record, while the docks have to be bought one level at a
    // time below.
    const char* allOpen =
        R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,"IsModify":false})";
    ASSERT_TRUE(Boot({{"OVManagerData0", allOpen},
                      {"UserGameData0", R"({"ID":0,"Level":30,"IsModify":false})"}}));
    // Counting starts at one because the first dock is not bought here. Only a purchase whose
    // effect is DockOpened adds to the count, as the comparison yields 0 or 1; other levels leave
    // it alone. The cap of 400 purchases keeps the loop finite, and the assertion after it tells a
    // capped run from a complete one.
    int opened = 1;
    for (int i = 0; i < 400 && opened < static_cast<int>(OVGameConfig::DefaultDockID.size()); ++i) {
      // Gold is refilled before each purchase, so rising prices cannot cause a refusal.
      User().SetGold(Orvane::BigNumber(2000000000));
      const auto outcome =
          Game()->Game().Shop().TryPort(OVGameConfig::UpgradePointType::portDockLevel);
      ASSERT_TRUE(outcome.Bought()) << Orvane::PurchaseRefusalName(outcome.refusal);
      opened += outcome.effect == Orvane::PurchaseEffect::DockOpened;
    }
    ASSERT_EQ(opened, static_cast<int>(OVGameConfig::DefaultDockID.size()));
    // Pausing comes last, once the purchases are done, so that no visitor's payment changes the
    // gold during the test.
    StopTheHarbour();
    Run().H().Step(4);
  }
  void Visit(int view) {
    Game()->factoryManager->GoVisitPark(view);
    Run().H().StepSeconds(2.0);
  }
  // Gives nullptr when the window is not there, is hidden, or carries no component of the asked
  // type, so one null check covers all three.
  template <typename Window>
  Window* Shown(const char* name) {
    engine::Node* node = Run().Window(name);
    return node && node->ActiveInHierarchy() ? node->GetComponent<Window>() : nullptr;
  }
};

// Each icon over a dock or a park opens that place's own window, whichever was opened before.
TEST_F(SceneIconWindowsTest, TappingAPlacesIconOpensItsWindowForThatPlace) {
  struct Case {
    int view;  // 1 the port, n >= 2 the park DefaultParkID[n - 2]
    const char* item;
    int place;
  };
  // Dock1 and Park1 come back after other places were shown, which catches a window that keeps the
  // ID or price of its previous opening.
  const Case cases[] = {
      {1, "Dock1", OVGameConfig::DefaultDockID[0]}, {1, "Dock2", OVGameConfig::DefaultDockID[1]},
      {1, "Dock3", OVGameConfig::DefaultDockID[2]}, {1, "Dock1", OVGameConfig::DefaultDockID[0]},
      {2, "Park1", OVGameConfig::DefaultParkID[0]}, {3, "Park2", OVGameConfig::DefaultParkID[1]},
      {4, "Park3", OVGameConfig::DefaultParkID[2]}, {5, "Park4", OVGameConfig::DefaultParkID[3]},
      {2, "Park1", OVGameConfig::DefaultParkID[0]},
  };
  const std::size_t errors = ErrorLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.place));
    Visit(c.view);
    // Something there can be bought, so the icon offers itself.
    User().SetGold(Orvane::BigNumber(2000000000));
    Run().H().Step(2);
    const std::string icon = std::string("Popup/SceneUpIcon/") + c.item + "/UpIcon/Icon/Button";
    ASSERT_TRUE(PageShows(icon));
    ASSERT_TRUE(TapPage(icon));
    Run().H().StepSeconds(0.5);
    const bool dock = c.view == 1;
    const char* name = dock ? Orvane::UpgradeDockView::kName : Orvane::UpgradeParkView::kName;
    if (dock) {
      auto* window = Shown<Orvane::UpgradeDockView>(name);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->ID, c.place);
      // The expected price is quoted for the case's own place, so the text is checked as well as
      // the ID.
      EXPECT_EQ(Run().TextIn(name, "Content/bg/Group/Booth/Btn/Value/Text"),
                Short(Game()
                          ->Game()
                          .Shop()
                          .QuoteDock(c.place, OVGameConfig::UpgradePointType::dockBoothSpeedLevel)
                          .cost));
      ASSERT_TRUE(Run().Tap(name, "Content/bg/Close"));
    } else {
      auto* window = Shown<Orvane::UpgradeParkView>(name);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->ID, c.place);
      EXPECT_EQ(Run().TextIn(name, "Panel/Title"),
                Orvane::Localization::Instance().GetValue("Park.Name" + std::to_string(c.place)));
      EXPECT_EQ(Run().TextIn(name, "Panel/Content/bg/Group/Item0/Btn/Value/BtnText"),
                Short(Game()
                          ->Game()
                          .Shop()
                          .QuotePark(c.place, OVGameConfig::UpgradePointType::parkFrequencyLevel)
                          .cost));
      ASSERT_TRUE(Run().Tap(name, "Panel/Close"));
    }
    Run().H().StepSeconds(0.5);
    EXPECT_EQ(Run().Window(name), nullptr);
  }
  // Compared with the count taken before the loop, so errors logged while booting do not matter.
  EXPECT_EQ(ErrorLines(), errors);
}

}  // namespace
