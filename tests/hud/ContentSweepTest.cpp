/*
 * Compares what the interface asks for with what the content supplies: sprite names against the
 * atlases, and text keys against both languages. SetUp() starts a game with every park open,
 * visits each place and brings up the ad buttons, settings and map, so that their nodes are under
 * the UI root before a test collects from it. Names found in that tree are joined with names the
 * code builds or writes as literals. Both tests gather into sets, so a name used in many places is
 * checked once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "content/features/FeatureAtlas.h"
#include "content/showcase/scene/UiAtlas.h"
#include "content/windows/ParkWindowAtlas.h"
#include "content/windows/WindowAtlas.h"
#include "core/UIRoot.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "engine/ui/Image.h"
#include "hud/bars/UIButtomBar.h"
#include "hud/widgets/MsgWindow.h"
#include "services/Localization.h"
#include "services/Localize.h"

namespace {

namespace fs = std::filesystem;

// Every GetValue("key") written in the sources of the HUD, the features and their content.
std::set<std::string> KeysWrittenInTheCode() {
  std::set<std::string> keys;
  // Finds literal keys only: GetValue("adFail") yields adFail, while a key put together at run
  // time is not seen. The \s* also accepts a line break after the bracket, which works because
  // each file is searched as one string.
  const std::regex call(R"re(GetValue\(\s*"([^"]+)")re");
  for (const char* folder : {"hud", "features", "content/hud", "content/windows"}) {
    // The iterator throws if a folder does not exist, so a moved folder fails the test instead of
    // quietly shrinking the sweep.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(HL_SOURCE_ROOT) / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The regex iterators point into this string, so it needs a name and must outlive the loop.
      const std::string s = text.str();
      for (auto it = std::sregex_iterator(s.begin(), s.end(), call); it != std::sregex_iterator();
           ++it) {
        // Group 1 is the key without its quotes.
        keys.insert((*it)[1]);
      }
    }
  }
  return keys;
}

class ContentSweepTest : public hud_test::PageTest {
 protected:
  void SetUp() override {
    // Every park open, so that the bar draws each place's buttons.
    Start(true, {{"OVManagerData0",
                  R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,
                      "IsModify":false})"}});
    // A few frames at each place let its buttons draw and ask for their sprites.
    for (int index = 1; index <= Orvane::KTInputReceiver::kLastIndex; ++index) {
      game_->factoryManager->GoVisitPark(index);
      run_.harness.Step(4);
    }
    Orvane::OVAd& ad = *Orvane::KTGameCtr::OVad;
    // The ad events are raised by hand, so the ad buttons appear without waiting for an offer.
    ad.OnCurRightAdShow.Invoke(true, Orvane::AdScene::PopSpeedUp);
    ad.OnCurRightAdShow.Invoke(true, Orvane::AdScene::PopDoubleXp);
    ad.OnAdBackTime.Invoke(Orvane::AdScene::PopSpeedUp, 30.0f);
    Orvane::ControllerManager::Instance().SendMessage("SettingCtr", "Show", {engine::Value("")});
    Click("BaseUI/Top/TopBar/Right/Map");
    run_.harness.Step(2);
  }
};

TEST_F(ContentSweepTest, EverySpriteTheViewsAskForIsInTheAtlas) {
  const auto& names = content::RegisterUiAtlas();
  std::set<std::string> atlas(names.begin(), names.end());
  // The side features' sprites (the entry buttons' red dots) come from their own atlas.
  const auto& features = content::RegisterFeatureAtlas();
  atlas.insert(features.begin(), features.end());
  // The places' windows and panels have theirs.
  for (const auto* windows :
       {&content::RegisterParkWindowAtlas(), &content::RegisterWindowAtlas()}) {
    atlas.insert(windows->begin(), windows->end());
  }
  std::set<std::string> asked;
  // These names are built from place ids, for example btn_103001, and are added by hand so that
  // they are checked even if no image shows them at this moment.
  for (const char* place : {"103001", "101001", "101002", "101003", "101004"}) {
    asked.insert(std::string("btn_") + place);
  }
  for (int index : {1, 2}) {
    for (const auto& slot : Orvane::UIButtomBar::SlotsOf(index)) asked.insert(slot.key);
  }
  asked.insert({"PopSpeedUp", "PopDoubleXp"});
  engine::Node* root = Orvane::UIRoot::FindUIRoot();
  ASSERT_NE(root, nullptr);
  for (auto* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    // Images without a sprite are skipped here; the log check at the end covers sprites that
    // failed to load.
    if (image->GetSprite()) asked.insert(image->SpriteName());
  }
  for (const std::string& name : asked) EXPECT_TRUE(atlas.count(name)) << name;
  EXPECT_FALSE(run_.harness.Logs().Contains("加载sprite失败"));
}

TEST_F(ContentSweepTest, EveryCaptionAndTextKeyIsInBothLanguages) {
  std::set<std::string> keys = KeysWrittenInTheCode();
  // Guards against an empty scan: with no keys found, the loops below would pass without checking
  // anything.
  ASSERT_TRUE(keys.count("adFail"));
  for (int index : {1, 2}) {
    for (const auto& slot : Orvane::UIButtomBar::SlotsOf(index)) keys.insert(slot.key);
  }
  engine::Node* root = Orvane::UIRoot::FindUIRoot();
  ASSERT_NE(root, nullptr);
  const auto captions = root->GetComponentsInChildren<Orvane::TMPLocalize>(true);
  ASSERT_GT(captions.size(), 10u);
  for (const auto* caption : captions) keys.insert(caption->key);
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
    Orvane::Localization::Instance().SetLanguage(language);
    // Without this check, a refused language change would test the same language twice.
    ASSERT_EQ(Orvane::Localization::Instance().Language(), language);
    for (const std::string& key : keys) {
      EXPECT_NE(Orvane::Localization::Instance().GetValue(key), Orvane::Localization::kMissing)
          << key;
    }
    // Nothing on screen shows a missing text.
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
      // Looks for the raw slot {0}, which shows when a text is displayed before its value has been
      // filled in.
      EXPECT_EQ(text->GetText().find("{0}"), std::string::npos) << text->node().Name();
    }
  }
}

}  // namespace
