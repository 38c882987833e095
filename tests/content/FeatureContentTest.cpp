/*
 * Checks that the content the feature windows rely on exists: each text key in both languages and
 * each sprite in the atlas. The tests build the windows from their prefabs, walk the node trees
 * and read the task, wheel and sign-in tables, gathering names into sets before looking them up.
 * The atlas and the features must be registered first, which the fixture does, since prefabs and
 * sprites are loaded by path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "config/SigninConfigData.h"
#include "config/TableReader.h"
#include "config/TaskConfig.h"
#include "content/features/FeatureAtlas.h"
#include "content/features/Features.h"
#include "content/showcase/scene/UiAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "features/tasks/TaskModel.h"
#include "services/ConfigModel.h"
#include "services/Localization.h"
#include "services/Localize.h"
#include "support/TestSupport.h"

namespace {

const char* const kWindows[] = {"UI/Home/TaskWindow", "UI/Home/TaskBoxWindow", "UI/RotaryTableView",
                                "UI/Common/SignInWindow"};

// The images whose sprite the windows choose as they show (a task's icon, a prize …) and the
// plain-colour ones.
const std::set<std::string> kFilledAtRunTime = {"Icon",       "AwardIcon", "Image",  "Type",
                                                "RewardIcon", "Backdrop",  "WatchAd"};

class FeatureContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(testing_support::ResourceDir());
    content::RegisterUiAtlas();
    content::RegisterFeatures();
  }
  // Visits a node before its children and goes down the whole tree, so a visitor sees the root as
  // well.
  static void Walk(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    visit(node);
    node.ForEachChild([&](engine::Node& child) { Walk(child, visit); });
  }
  // Every tree the features build: the windows and their rows and days.
  static std::vector<std::unique_ptr<engine::Node>> Trees() {
    std::vector<std::unique_ptr<engine::Node>> trees;
    for (const char* path : kWindows) {
      auto prefab = engine::Resources::LoadPrefab(path);
      // The function returns a value, so an ASSERT cannot be used here. A missing prefab is
      // reported and skipped, and the other windows are still checked.
      EXPECT_NE(prefab, nullptr) << path;
      if (prefab) trees.push_back(prefab->build());
    }
    return trees;
  }
  static bool HasSprite(const std::string& name) {
    return engine::Resources::Load<engine::ui::Sprite>("Atlas/" + name) != nullptr;
  }
};

TEST_F(FeatureContentTest, EveryCaptionAndTableTextIsInBothLanguages) {
  // These keys are checked even if no tree or table below supplies them; the set drops any that
  // turn up twice.
  std::set<std::string> keys = {"RotaryTable.Min", "SignIn.Worker", "SignIn.ComeBack",
                                "SignIn.AllTaken", "SignIn.Take",   "SignIn.TakeDouble"};
  for (auto& tree : Trees()) {
    Walk(*tree, [&](engine::Node& node) {
      if (auto* text = node.GetComponent<Orvane::TMPLocalize>()) keys.insert(text->key);
    });
  }
  const auto groups =
      Orvane::ReadConfigTable<Orvane::TaskGroupConfig>(Orvane::TaskModel::kGroupTable);
  // The group's row number, counted from 0, selects the table with that group's tasks.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    keys.insert(groups[g].LocalKey);
    for (const Orvane::TaskConfig& task : Orvane::ReadConfigTable<Orvane::TaskConfig>(
             Orvane::TaskModel::TaskTablePath(static_cast<int>(g)))) {
      keys.insert(task.LocalKey);
    }
  }
  // A text or row without a key adds an empty string, which is nothing to look up.
  keys.erase("");
  for (const char* language : {"zh", "en"}) {
    Orvane::Localization::Instance().SetLanguage(language);
    // If the switch did not take effect, the loop would check one language twice and miss the
    // other, so the test stops here.
    ASSERT_EQ(Orvane::Localization::Instance().Language(), language);
    for (const std::string& key : keys) {
      EXPECT_TRUE(Orvane::Localization::Instance().HasKey(key)) << language << ": " << key;
    }
  }
}

TEST_F(FeatureContentTest, EverySpriteTheLayoutsAndTablesNameIsInTheAtlas) {
  for (auto& tree : Trees()) {
    Walk(*tree, [&](engine::Node& node) {
      auto* image = node.GetComponent<engine::ui::Image>();
      if (image && !image->GetSprite()) {
        // The exception goes by node name alone: an image node called "Icon" may lack a sprite in
        // whichever window it sits, so a new name in the set loosens the check for all of them.
        EXPECT_EQ(kFilledAtRunTime.count(node.Name()), 1u) << node.Path() << " has no sprite";
      }
    });
  }
  // Starts with sprites that must exist whatever the tables say, then takes in the names the
  // tables give.
  std::set<std::string> named = {
      "Coin", "TaskBox", "tongyong/gold", "tongyong/diamond", "tongyong/worker", "Feature/RedDot"};
  const auto groups =
      Orvane::ReadConfigTable<Orvane::TaskGroupConfig>(Orvane::TaskModel::kGroupTable);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    named.insert(groups[g].Icon);
    for (const Orvane::TaskConfig& task : Orvane::ReadConfigTable<Orvane::TaskConfig>(
             Orvane::TaskModel::TaskTablePath(static_cast<int>(g)))) {
      // A task's icon and reward are stored without their folder: reward "gold" becomes
      // "tongyong/gold" and is loaded as "Atlas/tongyong/gold". Group and wheel icons are used as
      // the table writes them.
      named.insert("BoatIcon/" + task.Icon);
      named.insert("tongyong/" + task.RewardType);
    }
  }
  for (const Orvane::RotaryTableConfig& prize : Orvane::OVGameConfig::GetRotaryTableConfig()) {
    named.insert(prize.Icon);
  }
  for (const Orvane::SigninConfigData& day :
       Orvane::ReadConfigTable<Orvane::SigninConfigData>(Orvane::ConfigModel::kSigninTable)) {
    named.insert("tongyong/" + day.RewardType);
  }
  // EXPECT keeps the loop going, so one run lists all the missing sprites.
  for (const std::string& name : named) EXPECT_TRUE(HasSprite(name)) << name;
  // The feature atlas holds what the layouts draw, beside the HUD's atlas.
  EXPECT_FALSE(content::RegisterFeatureAtlas().empty());
}

}  // namespace
