/*
 * Checks that the sprite names and caption keys used by the dock and decoration windows have data
 * behind them. The fixture opens and closes the windows before each test, so both tests walk node
 * trees that have already been filled in. Each test joins what it finds there with a hand-written
 * list of names, then looks every entry up in the atlases or the language tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WindowRun.h"
#include "content/features/FeatureAtlas.h"
#include "content/showcase/scene/UiAtlas.h"
#include "content/windows/ParkWindowAtlas.h"
#include "content/windows/WindowAtlas.h"
#include "core/UIRoot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "services/Localization.h"
#include "services/Localize.h"

namespace {

using windows_test::kDecorationWindow;
using windows_test::kDockWindow;

// The port first, then the parks. SetUp opens the decoration window for only two of these, so the
// names for the others are built from the id.
constexpr const char* kPlaces[] = {"103001", "101001", "101002", "101003", "101004"};

// Both windows opened once at the port and once in a park, with every manager card drawn.
class WindowContentTest : public windows_test::WindowTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test walks windows that were
    // never opened.
    ASSERT_TRUE(StartWith({{"OVManagerData0", R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,)"
                                              R"("IsSkipMap":true,"IsModify":false})"}}));
    Open(kDockWindow, 102001);
    Orvane::UIManager::Instance().CloseWindow(kDockWindow);
    for (int place : {103001, 101002}) {
      Open(kDecorationWindow, place);
      Orvane::UIManager::Instance().CloseWindow(kDecorationWindow);
    }
  }
};

TEST_F(WindowContentTest, EverySpriteTheWindowsShowOrNameIsInAnAtlas) {
  std::set<std::string> atlas;
  // Taking addresses avoids copying the name lists, and needs all four functions to return
  // references to one container type.
  for (const auto* names : {&content::RegisterUiAtlas(), &content::RegisterFeatureAtlas(),
                            &content::RegisterWindowAtlas(), &content::RegisterParkWindowAtlas()}) {
    atlas.insert(names->begin(), names->end());
  }
  // The names the windows build for each place, whichever is opened.
  std::set<std::string> asked = {"BoothSpeedLv", "TicketLv",    "balloon",
                                 "icecreamCar",  "autoSaleBox", "hotballoon"};
  // A std::string copy, because "btn_" + place would not compile on two char pointers. 101002
  // gives btn_101002, 101002, Text101002 and Text101002_en.
  for (const std::string place : kPlaces) {
    asked.insert({"btn_" + place, place, "Text" + place, "Text" + place + "_en"});
  }
  engine::Node* root = Orvane::UIRoot::FindUIRoot();
  ASSERT_NE(root, nullptr);
  for (const char* window : {kDockWindow, kDecorationWindow}) {
    // The window is closed by now, so this relies on its node staying under the UI root.
    engine::Node* w = root->FindDeep(window);
    ASSERT_NE(w, nullptr) << window;
    for (auto* image : w->GetComponentsInChildren<engine::ui::Image>(true)) {
      if (image->GetSprite()) asked.insert(image->SpriteName());
    }
  }
  for (const std::string& name : asked) EXPECT_TRUE(atlas.count(name)) << name;
  EXPECT_FALSE(Run().H().Logs().Contains("加载sprite失败"));
}

TEST_F(WindowContentTest, EveryCaptionKeyOfTheWindowsIsInBothLanguages) {
  std::set<std::string> keys = {"BoothSpeedLv",
                                "TicketLv",
                                "Map.Lock",
                                "Gold",
                                "SpeedLv",
                                "DockView.cashReduce",
                                "Lv",
                                "Ornament.Dockballoon",
                                "Ornament.Parkballoon"};
  for (const char* type : {"balloon", "icecreamCar", "autoSaleBox", "hotballoon"}) {
    keys.insert(type);
    // The plain balloon has no Ornament.balloon key here; its dock and park variants are listed
    // above.
    if (std::string(type) != "balloon") keys.insert(std::string("Ornament.") + type);
  }
  for (const char* dock : {"102001", "102002", "102003"})
    keys.insert(std::string("Park.Name") + dock);
  engine::Node* root = Orvane::UIRoot::FindUIRoot();
  ASSERT_NE(root, nullptr);
  for (const char* window : {kDockWindow, kDecorationWindow}) {
    engine::Node* w = root->FindDeep(window);
    ASSERT_NE(w, nullptr) << window;
    for (const auto* caption : w->GetComponentsInChildren<Orvane::TMPLocalize>(true)) {
      keys.insert(caption->key);
    }
  }
  // This key is not in the lists above, so finding it proves the walk really collected captions.
  ASSERT_TRUE(keys.count("DockView.Managers"));
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
    Orvane::Localization::Instance().SetLanguage(language);
    for (const std::string& key : keys) {
      EXPECT_NE(Orvane::Localization::Instance().GetValue(key), Orvane::Localization::kMissing)
          << key;
    }
  }
}

}  // namespace
