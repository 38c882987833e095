/*
 * Covers travel between places through the map and the production panel that follows the place on
 * screen. Tests boot with a chosen level and gold, open the map, tap an entry and wait until the
 * input receiver's index equals that entry's number. Entry 1 is the port and the parks follow from
 * entry 2. Texts are compared with the income the economy reports at that moment, formatted
 * through the same localization key.
 */
#include <string>

#include "PlaceWindows.h"
#include "economy/OVPark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/page/KTInputReceiver.h"
#include "services/Localization.h"

namespace {

using windows_test::PlaceWindowsTest;

constexpr const char* kMap = "MapView";
constexpr const char* kProduction = "BaseUI/Buttom/LeftBar/Production";

// The number in the path is also the index the camera side reports on arrival: Entry(3) is
// "Panel/Items/Item3", and visiting it ends at index 3.
std::string Entry(int k) { return "Panel/Items/Item" + std::to_string(k); }

class MapAndProductionTest : public PlaceWindowsTest {
 protected:
  // Returns false if the button cannot be tapped or the window is not there half a second later,
  // so callers can assert both in one go.
  bool OpenMap() {
    if (!TapPage("BaseUI/Top/TopBar/Right/Map")) return false;
    Run().H().StepSeconds(0.5);
    return Run().Window(kMap) != nullptr;
  }
  // An absent node or one without an Image gives an empty string, which then fails the comparison
  // with a sprite name instead of crashing.
  std::string Sprite(std::string_view path) {
    engine::Node* n = PagePart(path);
    auto* image = n ? n->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->SpriteName() : std::string();
  }
  std::string Income(const Orvane::BigNumber& perSecond) {
    return Orvane::Localization::Instance().GetValue("Map.Min", {Short(perSecond)});
  }
  // Travel takes time, so this steps the game until the index matches and gives up after five
  // seconds.
  bool ArrivesAt(int index) {
    return Run().H().StepUntil([&] { return Orvane::KTInputReceiver::index == index; }, 5.0);
  }
};

TEST_F(MapAndProductionTest, TheMapShowsEachPlaceAndVisitsAParkAndComesBack) {
  ASSERT_TRUE(Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{0,10}","IsModify":false})"}}));
  // The game starts at the first park, which is why entry 2 is the marked one and the port is the
  // place to visit first.
  ASSERT_EQ(Orvane::KTInputReceiver::index, 2);
  ASSERT_TRUE(OpenMap());
  // The port: reachable, its income in the reachable colour.
  EXPECT_TRUE(Run().IsShown(kMap, Entry(1) + "/Btn"));
  EXPECT_FALSE(Run().IsShown(kMap, Entry(1) + "/Gray"));
  EXPECT_EQ(Run().TextIn(kMap, Entry(1) + "/Earnings/EarningsText"),
            "<color=#28DB96>" + Income(Game()->portManager->GetOutputPerSecond()) + "</color>");
  EXPECT_EQ(Run().TextIn(kMap, Entry(1) + "/Btn/BtnText"),
            Orvane::Localization::Instance().GetValue("Map.Visit"));
  // The park on screen is marked and has no button.
  EXPECT_TRUE(Run().IsShown(kMap, Entry(2) + "/TheSelected"));
  EXPECT_FALSE(Run().IsShown(kMap, Entry(2) + "/Btn"));
  // A park above the player's level: grey, locked, named, with the level it needs.
  for (int k : {3, 4, 5}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Run().IsShown(kMap, Entry(k) + "/Gray"));
    EXPECT_TRUE(Run().IsShown(kMap, Entry(k) + "/Lock"));
    EXPECT_TRUE(Run().IsShown(kMap, Entry(k) + "/mName"));
    EXPECT_FALSE(Run().IsShown(kMap, Entry(k) + "/Earnings"));
  }
  EXPECT_EQ(Run().TextIn(kMap, Entry(3) + "/mName"), "Ferris Wheel Park");
  // The number filled into the text is the level the second park needs, here 5 against the
  // player's 3.
  EXPECT_EQ(Run().TextIn(kMap, Entry(3) + "/Btn/BtnText"),
            Orvane::Localization::Instance().GetValue("Map.Lock", {"5"}));
  // It does not react.
  ASSERT_TRUE(Run().Tap(kMap, Entry(3) + "/Btn"));
  // The tap itself succeeds, so the proof that a locked park ignores it is that the map is still
  // open and the index still 2.
  Run().H().StepSeconds(0.5);
  EXPECT_NE(Run().Window(kMap), nullptr);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);

  // To the port and back.
  ASSERT_TRUE(Run().Tap(kMap, Entry(1) + "/Btn"));
  Run().H().Step(2);
  // The map closes at once on a visit, before the arrival that the next line waits for.
  EXPECT_EQ(Run().Window(kMap), nullptr);
  ASSERT_TRUE(ArrivesAt(1));
  ASSERT_TRUE(OpenMap());
  EXPECT_TRUE(Run().IsShown(kMap, Entry(1) + "/TheSelected"));
  EXPECT_FALSE(Run().IsShown(kMap, Entry(1) + "/Btn"));
  ASSERT_TRUE(Run().Tap(kMap, Entry(2) + "/Btn"));
  ASSERT_TRUE(ArrivesAt(2));
}

TEST_F(MapAndProductionTest, AParkWhoseLevelIsReachedLeadsToItsBuildSite) {
  ASSERT_TRUE(Boot({{"UserGameData0", R"({"ID":0,"Level":5,"Gold":"{0,10}","IsModify":false})"},
                    {"OVManagerData0", R"({"ManagerID":0,"ParkCounter":1,"UnLock":true,
                                           "IsSkipMap":true,"IsModify":false})"}}));
  ASSERT_TRUE(OpenMap());
  EXPECT_FALSE(Run().IsShown(kMap, Entry(3) + "/Gray"));
  // Not built yet: nothing earned, so no income line.
  EXPECT_TRUE(Run().IsShown(kMap, Entry(3) + "/Earnings"));
  EXPECT_EQ(Run().TextIn(kMap, Entry(3) + "/Earnings/EarningsText"), "");
  ASSERT_TRUE(Run().Tap(kMap, Entry(3) + "/Btn"));
  ASSERT_TRUE(ArrivesAt(3));
}

TEST_F(MapAndProductionTest, TheProductionPanelShowsTheIncomeOfThePlaceOnScreen) {
  // 900M gold pays for the ticket level bought further down.
  ASSERT_TRUE(
      Boot({{"UserGameData0", R"({"ID":0,"Level":3,"Gold":"{tM,900}","IsModify":false})"}}));
  Orvane::OVPark& park = *Game()->factoryManager->GetPark(101001);
  // The page starts at the first park: the panel flips to it.
  Run().H().StepSeconds(1.0);
  // The icon is named by the park's ID, and the name picture adds the language to it.
  EXPECT_EQ(Sprite(std::string(kProduction) + "/Scale/Icon"), "101001");
  EXPECT_EQ(Sprite(std::string(kProduction) + "/Scale/IconText"), "Text101001_en");
  EXPECT_EQ(PageText(std::string(kProduction) + "/Scale/Income/text"),
            Income(park.GetOutputPerSecond()));
  // A ticket level raises the park's income; the panel follows within half a second.
  const Orvane::BigNumber before = park.GetOutputPerSecond();
  ASSERT_TRUE(TapPage("BaseUI/Buttom/UpgradeTicket/BtnIma"));
  Run().H().StepSeconds(0.6);
  // Makes sure the income really rose; without it the text check would also pass if the purchase
  // had done nothing.
  EXPECT_GT(park.GetOutputPerSecond().CompareTo(before), 0);
  EXPECT_EQ(PageText(std::string(kProduction) + "/Scale/Income/text"),
            Income(park.GetOutputPerSecond()));
  // At the port the panel flips to the port's icon and income.
  ASSERT_TRUE(OpenMap());
  ASSERT_TRUE(Run().Tap(kMap, Entry(1) + "/Btn"));
  ASSERT_TRUE(ArrivesAt(1));
  // Leaves the panel time to finish its flip before icon, income and scale are read.
  Run().H().StepSeconds(1.2);
  EXPECT_EQ(Sprite(std::string(kProduction) + "/Scale/Icon"), "103001");
  EXPECT_EQ(PageText(std::string(kProduction) + "/Scale/Income/text"),
            Income(Game()->portManager->GetOutputPerSecond()));
  engine::Node* scale = PagePart(std::string(kProduction) + "/Scale");
  ASSERT_NE(scale, nullptr);
  // The flip works on the horizontal scale, so a value of 1 shows that it has ended and the panel
  // is full width again.
  EXPECT_FLOAT_EQ(scale->LocalScale().x, 1.0f);
}

}  // namespace
