#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "FeatureRun.h"
#include "config/TableReader.h"
#include "config/TaskConfig.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "engine/ui/Button.h"
#include "features/tasks/TaskCtr.h"
#include "features/tasks/TaskData.h"
#include "features/tasks/TaskType.h"
#include "features/tasks/TaskWindow.h"
#include "services/TrackData.h"
#include "services/ads/AdManager.h"

namespace {

using content_test::FeatureRun;
using Orvane::TaskConfig;
using Orvane::TaskType;

constexpr const char* kTasks = "Home/TaskWindow";
constexpr const char* kBox = "Home/TaskBoxWindow";

std::string Row(int taskId, const char* part = "") {
  return "Content/Panel/Viewport/Items/" + std::to_string(taskId) + (*part ? "/" : "") + part;
}

// Every task of the shipped tables, by type.
std::map<TaskType, TaskConfig> ShippedTaskTypes() {
  std::map<TaskType, TaskConfig> types;
  const auto groups =
      Orvane::ReadConfigTable<Orvane::TaskGroupConfig>(Orvane::TaskModel::kGroupTable);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (const TaskConfig& task : Orvane::ReadConfigTable<TaskConfig>(
             Orvane::TaskModel::TaskTablePath(static_cast<int>(g)))) {
      types.emplace(*Orvane::ParseTaskType(task.TaskType), task);
    }
  }
  return types;
}

class TasksTest : public content_test::FeatureRunTest {
 protected:
  bool Start(const FeatureRun::Records& records = {}) { return Run().Start(records); }
  void OpenTasks() {
    ASSERT_TRUE(Run().TapPage("Task"));
    Run().H().StepSeconds(0.6);
    ASSERT_NE(Run().Window(kTasks), nullptr);
  }
  Orvane::TaskModel& Model() {
    return Orvane::ControllerManager::Instance().GetController<Orvane::TaskCtr>("TaskCtr")->Model();
  }
  Orvane::UserGameData& User() { return Orvane::GameData::Instance().UserGameData(); }
  Orvane::TrackData& Track() { return Orvane::GameData::Instance().GetSingle<Orvane::TrackData>(); }
  Orvane::TaskData& Data() { return Orvane::GameData::Instance().GetSingle<Orvane::TaskData>(); }
  bool Claimable(int taskId) {
    engine::Node* button = Run().Part(kTasks, Row(taskId, "Button"));
    return button && button->ActiveInHierarchy() &&
           !Run().IsShown(kTasks, Row(taskId, "Button/Gray")) &&
           button->GetComponent<engine::ui::Button>()->IsInteractable();
  }
};

// Each task type of the shipped tables advances through what the player does in the game:
// levelling up, boats unloading in the harbour, gold paid for an upgrade, rewarded videos (the
// wheel's and the speed-up offer's), and the free gifts (the free spin, the daily sign-in).
TEST_F(TasksTest, EveryTaskTypeOfTheShippedTablesAdvancesFromPlay) {
  ASSERT_TRUE(Start());
  Orvane::KTGameCtr* game = Run().run.Game();
  ASSERT_NE(game, nullptr);
  testing_support::Harness& h = Run().H();
  const std::map<TaskType, std::function<void()>> play = {
      {TaskType::targetLevel,
       [&] {
         User().SetExp(Orvane::NumUtils::Parse("{tB,1}"));
         game->player->UpgradeLv();
       }},
      {TaskType::finishBoat, [&] { h.StepSeconds(40.0); }},
      {TaskType::goldCounter,
       [&] {
         User().SetGold(Orvane::NumUtils::Parse("{tM,1}"));
         game->portManager->UpgradePort(Orvane::OVGameConfig::UpgradePointType::portBoatSpeedLevel);
       }},
      {TaskType::freeBoxTimes,
       [&] {
         // The next day the calendar offers itself: today's gift without the video.
         clock_.Advance(24 * 3600);
         ASSERT_TRUE(
             h.StepUntil([&] { return Run().Window("Common/SignInWindow") != nullptr; }, 2.0));
         h.StepSeconds(0.5);
         ASSERT_TRUE(Run().Tap("Common/SignInWindow", "Panel/WatchAd"));
         ASSERT_TRUE(Run().Tap("Common/SignInWindow", "Panel/DoubleButton"));
       }},
      {TaskType::targetAdTimes,
       [&] {
         Orvane::GameData::Instance().GetSingle<Orvane::RotaryTableData>().ISfree = false;
         ASSERT_TRUE(Run().TapPage("RotaryTable"));
         h.StepSeconds(0.5);
         ASSERT_TRUE(Run().Tap("RotaryTableView", "Panel/AdBtn"));
         h.StepSeconds(4.5);
         ASSERT_TRUE(Run().Tap("RotaryTableView", "Panel/CloseBtn"));
       }},
      {TaskType::speedAdTimes,
       [&] {
         // The page's side offer of a speed-up asks for this video.
         Orvane::AdManager::Instance().ShowRewardAd(4, [] {});
         h.StepSeconds(1.5);
       }},
  };
  for (const auto& [type, task] : ShippedTaskTypes()) {
    auto action = play.find(type);
    ASSERT_NE(action, play.end()) << "no play for " << task.TaskType;
    const std::string before = Model().TaskSliderNum(task);
    const Orvane::BigNumber spent = Track().GetUsedGold();
    action->second();
    if (type == TaskType::goldCounter) {
      EXPECT_GT(Track().GetUsedGold().CompareTo(spent), 0);
    } else {
      EXPECT_GT(std::stoi(Model().TaskSliderNum(task)), std::stoi(before)) << task.TaskType;
    }
  }
}

TEST_F(TasksTest, CollectingARowPaysAndTheRowsFollowTheCounters) {
  ASSERT_TRUE(Start({{"UserGameData0", R"({"ID":0,"Level":2})"}}));
  // Level 2 reaches the first task: the page shows a red dot.
  Run().H().StepSeconds(0.6);
  EXPECT_TRUE(Run().PageShows("Task/RedDot"));
  OpenTasks();
  EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvBadge/Lv"), "1");
  EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvandCount"), "0/4");
  ASSERT_TRUE(Claimable(1));
  EXPECT_FALSE(Claimable(2));
  EXPECT_FALSE(Claimable(3));
  // A row that is not reached does nothing when tapped.
  const int diamonds = User().Diamond;
  ASSERT_TRUE(Run().Tap(kTasks, Row(2, "Button")));
  EXPECT_EQ(User().Diamond, diamonds);
  EXPECT_EQ(Data().FinishBox, 0);

  const TaskConfig first = Model().Tasks()[0];
  Orvane::BigNumber gold = User().GetGold();
  gold.Add(Orvane::NumUtils::Parse(first.RewardGold));
  ASSERT_TRUE(Run().Tap(kTasks, Row(1, "Button")));
  EXPECT_GE(User().GetGold().CompareTo(gold), 0);
  EXPECT_EQ(Data().FinishTasks, "{1}");
  EXPECT_TRUE(Run().IsShown(kTasks, Row(1, "Complete")));
  EXPECT_TRUE(Run().IsShown(kTasks, Row(1, "Iconnew/Complete")));
  EXPECT_FALSE(Run().IsShown(kTasks, Row(1, "Button")));
  EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvandCount"), "1/4");
  auto* window = Run().WindowAs<Orvane::TaskWindow>(kTasks);
  ASSERT_EQ(window->Segments().size(), 4u);
  EXPECT_TRUE(window->Segments()[0]->Find("Complete")->ActiveSelf());
  EXPECT_FALSE(window->Segments()[1]->Find("Complete")->ActiveSelf());
  // Tapping a collected row again pays nothing.
  EXPECT_FALSE(Run().Tap(kTasks, Row(1, "Button")));

  // A free gift taken while the window is open makes its row claimable within a refresh.
  EXPECT_FALSE(Claimable(3));
  Orvane::ControllerManager::Instance().SendMessage(
      "TaskCtr", "Tick", {static_cast<int>(Orvane::TaskType::freeBoxTimes), engine::Value{}});
  Run().H().StepSeconds(0.26);
  EXPECT_TRUE(Claimable(3));
  EXPECT_TRUE(Run().TextIn(kTasks, Row(3, "Name")).ends_with(" (1/1)"));
  // The gold task shows its target in the long form.
  EXPECT_TRUE(Run().TextIn(kTasks, Row(4, "Name")).ends_with(" (0/2K)"))
      << Run().TextIn(kTasks, Row(4, "Name"));
}

TEST_F(TasksTest, TheWindowSlidesOutAndBackWithItsRowsKept) {
  ASSERT_TRUE(Start());
  OpenTasks();
  const engine::Node* row = Run().Part(kTasks, Row(1));
  ASSERT_TRUE(Run().Tap(kTasks, "Content/Panel/CloseBtn"));
  Run().H().StepSeconds(0.2);
  EXPECT_NE(Run().Window(kTasks), nullptr);
  Run().H().StepSeconds(0.4);
  EXPECT_EQ(Run().Window(kTasks), nullptr);
  OpenTasks();
  EXPECT_EQ(Run().Part(kTasks, Row(1)), row);
  EXPECT_FLOAT_EQ(Run().Part(kTasks, "Content")->LocalPosition().y, 0.0f);
}

// A group whose tasks were all collected in an earlier run: its box is ready as the window
// opens, pays the group's reward through the box window, and the next group's tasks come up.
// Another start keeps all of it.
TEST_F(TasksTest, AFinishedGroupsBoxPaysAndTheNextGroupBeginsAndARestartKeepsIt) {
  {
    ASSERT_TRUE(Start(
        {{"TaskData0", R"({"ID":0,"atTaskGroup":0,"FinishTasks":"{1,2,3,4}","FinishBox":4})"}}));
    Run().H().StepSeconds(0.6);
    EXPECT_TRUE(Run().PageShows("Task/RedDot"));
    OpenTasks();
    EXPECT_TRUE(Run()
                    .Part(kTasks, "Content/Panel/BoxBtn")
                    ->GetComponent<engine::ui::Button>()
                    ->IsInteractable());
    ASSERT_TRUE(Run().Tap(kTasks, "Content/Panel/BoxBtn"));
    Run().H().StepSeconds(0.5);
    EXPECT_EQ(Run().Window(kTasks), nullptr);
    ASSERT_NE(Run().Window(kBox), nullptr);
    EXPECT_EQ(Run().TextIn(kBox, "Panel/RewardText"), "+20");
    const int diamonds = User().Diamond;
    ASSERT_TRUE(Run().Tap(kBox, "Panel/ClaimBtn"));
    EXPECT_EQ(User().Diamond, diamonds + 20);
    // A second tap during the hand-over pays nothing more.
    Run().Tap(kBox, "Panel/ClaimBtn");
    EXPECT_EQ(User().Diamond, diamonds + 20);
    Run().H().StepSeconds(1.0);
    EXPECT_EQ(Run().Window(kBox), nullptr);
    ASSERT_NE(Run().Window(kTasks), nullptr);
    EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvBadge/Lv"), "2");
    EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvandCount"), "0/4");
    EXPECT_TRUE(Run().TextIn(kTasks, Row(1, "Name")).starts_with("Reach player level 4"))
        << Run().TextIn(kTasks, Row(1, "Name"));
    EXPECT_EQ(Data().atTaskGroup, 1);
    EXPECT_EQ(User().Diamond, diamonds + 20);
  }
  ASSERT_TRUE(Restart());
  auto& data = Orvane::GameData::Instance().GetSingle<Orvane::TaskData>();
  EXPECT_EQ(data.atTaskGroup, 1);
  EXPECT_EQ(data.FinishBox, 0);
  OpenTasks();
  EXPECT_EQ(Run().TextIn(kTasks, "Content/Panel/LvBadge/Lv"), "2");
}

TEST_F(TasksTest, ABoxClosedUnclaimedWaitsInTheTaskWindow) {
  ASSERT_TRUE(Start({{"TaskData0", R"({"ID":0,"FinishTasks":"{1,2,3,4}","FinishBox":4})"}}));
  OpenTasks();
  ASSERT_TRUE(Run().Tap(kTasks, "Content/Panel/BoxBtn"));
  Run().H().StepSeconds(0.5);
  ASSERT_TRUE(Run().Tap(kBox, "Panel/CloseBtn"));
  EXPECT_EQ(Run().Window(kBox), nullptr);
  EXPECT_EQ(Data().atTaskGroup, 0);
  OpenTasks();
  EXPECT_TRUE(Run()
                  .Part(kTasks, "Content/Panel/BoxBtn")
                  ->GetComponent<engine::ui::Button>()
                  ->IsInteractable());
}

// The list scrolls so that the first collected task is in view when the window opens.
TEST_F(TasksTest, TheListScrollsTheFirstCollectedTaskIntoView) {
  ASSERT_TRUE(Start({{"TaskData0", R"({"ID":0,"FinishTasks":"{4}","FinishBox":1})"}}));
  Orvane::ControllerManager::Instance().ShowController("TaskCtr");
  auto* window = Run().WindowAs<Orvane::TaskWindow>(kTasks);
  ASSERT_NE(window, nullptr);
  // A list area of two rows, so that the fourth row starts out of view.
  auto* viewport = engine::ui::RectTransform::Of(*window->Viewport);
  const float row = engine::ui::RectTransform::Of(*window->Rows()[0])->Size().y;
  viewport->SetSizeDelta({viewport->SizeDelta().x, 2 * row + window->rowSpacing});
  EXPECT_FLOAT_EQ(window->ScrollOffset(), 0.0f);
  Run().H().StepSeconds(1.0);
  // The fourth row's bottom edge meets the list area's.
  EXPECT_NEAR(window->ScrollOffset(), 2 * (row + window->rowSpacing), 1.0f);
}

}  // namespace
