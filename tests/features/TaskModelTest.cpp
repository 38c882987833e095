/*
 * Tests the task model over the shipped task tables: ticks raise counters in the saved records,
 * progress is read back from those counters and the player record, and collecting pays rewards.
 * Tasks come in groups; collecting a group's tasks makes its box ready, and collecting the box
 * moves on to the next group, if there is one. TaskModel is built on first use, so a test that
 * needs another group or a reload changes the records first and then calls Restart().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "config/TaskConfig.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "features/tasks/TaskData.h"
#include "features/tasks/TaskModel.h"
#include "services/TrackData.h"
#include "support/TestSupport.h"

namespace {

using Orvane::BigNumber;
using Orvane::GameData;
using Orvane::NumUtils;
using Orvane::TaskConfig;
using Orvane::TaskModel;
using Orvane::TaskType;

// Builds a task row by hand, so a progress case does not depend on the shipped tables. The type is
// stored by name, as text, and gold tasks carry their target in targetGold while target stays 0.
TaskConfig Task(TaskType type, int target, std::string targetGold = "{0,0}", int msg = 0) {
  TaskConfig t;
  t.TaskID = 1;
  t.TaskType = std::string(Orvane::TaskTypeName(type));
  t.TargetCount = target;
  t.TargetGold = std::move(targetGold);
  t.Msg = msg;
  return t;
}

// The model over the shipped task tables and the records of a fresh store.
class TaskModelTest : public features_test::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    engine::Resources::SetRoot(testing_support::ResourceDir());
  }
  // Built on the first call and not in SetUp, which leaves a test room to change the records
  // beforehand.
  TaskModel& Model() {
    if (!model_) model_ = std::make_unique<TaskModel>();
    return *model_;
  }
  // Acts as an app restart: the model and the cached records go, the store stays, so the next
  // access shows what was really saved.
  void Restart() {
    model_.reset();
    GameData::Reset();
  }
  Orvane::TrackData& Track() { return GameData::Instance().GetSingle<Orvane::TrackData>(); }
  Orvane::UserGameData& User() { return GameData::Instance().UserGameData(); }
  Orvane::TaskData& Data() { return GameData::Instance().GetSingle<Orvane::TaskData>(); }
  // Collects every task in Tasks() whether or not it is reached: FinishTask pays without checking
  // progress, and a task collected before is not paid again.
  void CollectAll() {
    for (const TaskConfig& task : Model().Tasks()) {
      bool done = false;
      Model().FinishTask(task, done);
    }
  }

  std::unique_ptr<TaskModel> model_;
};

TEST_F(TaskModelTest, TicksRaiseTheCountersTheirTypesMeasure) {
  Model().Tick(TaskType::targetAdTimes, {3});
  Model().Tick(TaskType::targetAdTimes, {4});
  Model().Tick(TaskType::targetAdTimes, {3});
  // 2500 and 500 add up to the 3000 checked below; gold ticks add their amount, while an ad tick
  // counts one and passes its scene as the argument.
  Model().Tick(TaskType::goldCounter, {engine::Value::Of(NumUtils::Parse("{tK,2},{0,500}"))});
  Model().Tick(TaskType::goldCounter, {engine::Value::Of(BigNumber(500))});
  Model().Tick(TaskType::freeBoxTimes, {});
  Model().Tick(TaskType::finishBoat, {});
  Model().Tick(TaskType::finishBoat, {});
  EXPECT_EQ(Track().WatchedAd, 3);
  // One pair of scene and count per scene: scene 3 watched twice, scene 4 once.
  EXPECT_EQ(Track().AdTypeTimes, "{3,2};4,1};");
  EXPECT_EQ(Track().GetUsedGold(), BigNumber(3000));
  EXPECT_EQ(Track().FreeBoxTimes, 1);
  EXPECT_EQ(Track().FinishBoats, 2);
  // Counted at once into the store.
  Restart();
  EXPECT_EQ(Track().FinishBoats, 2);
  EXPECT_EQ(Track().GetUsedGold(), BigNumber(3000));
}

TEST_F(TaskModelTest, TypesWithoutAHandlerChangeNothing) {
  engine::LogCapture log;
  for (TaskType type : {TaskType::empty, TaskType::adBoxTimes, TaskType::speedAdTimes}) {
    // The argument 4 would be an ad scene, yet the ad counters stay empty for these types.
    Model().Tick(type, {4});
    EXPECT_TRUE(log.Contains("Method not found:" + std::string(Orvane::TaskTypeName(type))));
  }
  Model().Tick(TaskType::targetLevel, {});
  EXPECT_EQ(Track().WatchedAd, 0);
  EXPECT_EQ(Track().AdTypeTimes, "");
  EXPECT_EQ(Track().FreeBoxTimes, 0);
}

TEST_F(TaskModelTest, ProgressIsReadFromTheCountersOfEachType) {
  // Level and worker tasks read the player record directly, so no tick is needed for them.
  User().Level = 7;
  User().TotalWorkerCount = 3;
  Model().Tick(TaskType::targetAdTimes, {4});
  Model().Tick(TaskType::targetAdTimes, {4});
  Model().Tick(TaskType::targetAdTimes, {12});
  Model().Tick(TaskType::freeBoxTimes, {});
  Model().Tick(TaskType::finishBoat, {});
  // The gold cases compare the full number, not the shortened text: 1234 shows as 1.2K, reaches a
  // target of 1234 and misses one of 1235.
  Model().Tick(TaskType::goldCounter, {engine::Value::Of(BigNumber(1234))});
  struct Case {
    TaskConfig task;
    std::string progress;
    bool reached;
  } cases[] = {
      {Task(TaskType::empty, 0), "0", true},
      {Task(TaskType::raftCounter, 1), "0", false},
      {Task(TaskType::targetGroup, 1, "{0,0}", 101), "0", false},
      {Task(TaskType::targetLevel, 7), "7", true},
      {Task(TaskType::targetLevel, 8), "7", false},
      {Task(TaskType::targetCha, 3), "3", true},
      {Task(TaskType::targetAdTimes, 3), "3", true},
      {Task(TaskType::adBoxTimes, 1), "0", false},
      {Task(TaskType::freeBoxTimes, 1), "1", true},
      // Only the videos of the speed-up offer (ad scene 4) count.
      {Task(TaskType::speedAdTimes, 3), "2", false},
      {Task(TaskType::finishBoat, 2), "1", false},
      {Task(TaskType::goldCounter, 0, "{tK,1},{0,234}"), "1.2K", true},
      {Task(TaskType::goldCounter, 0, "{tK,1},{0,235}"), "1.2K", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Model().TaskSliderNum(c.task), c.progress) << c.task.TaskType;
    EXPECT_EQ(Model().ISTaskSlider(c.task), c.reached)
        << c.task.TaskType << " " << c.task.TargetGold;
  }
}

TEST_F(TaskModelTest, GoldTargetsFarBeyondOrdinaryIntegersCompareAsBigNumbers) {
  const TaskConfig task = Task(TaskType::goldCounter, 0, "{tB,100}");
  // 99 tB and 999 tM fall one tM short of 100 tB; the later tick of {tM,1} carries over and meets
  // the target exactly.
  Model().Tick(TaskType::goldCounter, {engine::Value::Of(NumUtils::Parse("{tB,99},{tM,999}"))});
  EXPECT_FALSE(Model().ISTaskSlider(task));
  Model().Tick(TaskType::goldCounter, {engine::Value::Of(NumUtils::Parse("{tM,1}"))});
  EXPECT_TRUE(Model().ISTaskSlider(task));
}

TEST_F(TaskModelTest, CollectingPaysEachRewardOnceAndTheFourthReportsTheGroupDone) {
  const std::vector<TaskConfig>& tasks = Model().Tasks();
  ASSERT_EQ(tasks.size(), 4u);
  const BigNumber gold = User().GetGold();
  const int diamonds = User().Diamond;
  // Starts true so that the false below proves FinishTask writes the flag.
  bool done = true;
  Model().FinishTask(tasks[0], done);
  EXPECT_FALSE(done);
  // A task collected again pays nothing and counts once.
  Model().FinishTask(tasks[0], done);
  EXPECT_FALSE(done);
  EXPECT_EQ(Data().FinishBox, 1);
  BigNumber expected = gold;
  expected.Add(NumUtils::Parse(tasks[0].RewardGold));
  EXPECT_EQ(User().GetGold(), expected);
  Model().FinishTask(tasks[1], done);
  EXPECT_EQ(User().Diamond, diamonds + tasks[1].RewardNum);
  Model().FinishTask(tasks[2], done);
  EXPECT_FALSE(done);
  EXPECT_FALSE(Model().IsBoxReady());
  Model().FinishTask(tasks[3], done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(Model().IsBoxReady());
  EXPECT_EQ(Data().FinishTasks, "{1,2,3,4}");
  // Five calls, four events: collecting the first task again reports nothing.
  EXPECT_EQ(Tracker().events, (std::vector<std::string>{"FinishTask0x1", "FinishTask0x2",
                                                        "FinishTask0x3", "FinishTask0x4"}));
}

TEST_F(TaskModelTest, AGroupsBoxPaysOnlyWhenCollectedAndOpensTheNextGroupsTable) {
  // A copy, because the current group changes once the box is collected.
  const Orvane::TaskGroupConfig first = Model().CurrentGroup();
  bool advanced = true;
  Model().FinishGroupTask(first, advanced);
  EXPECT_FALSE(advanced);
  EXPECT_EQ(User().Diamond, 0);
  CollectAll();
  // Taken after CollectAll(), since tasks can pay diamonds too.
  const int diamonds = User().Diamond;
  Model().FinishGroupTask(first, advanced);
  EXPECT_TRUE(advanced);
  EXPECT_EQ(User().Diamond, diamonds + first.RewardNum);
  // The saved index counts from 0, so index 1 is the group with GroupId 2.
  EXPECT_EQ(Data().atTaskGroup, 1);
  EXPECT_EQ(Data().FinishTasks, "");
  EXPECT_EQ(Data().FinishBox, 0);
  EXPECT_EQ(Model().CurrentGroup().GroupId, 2);
  // The second group's own table: its level task asks for level 4.
  ASSERT_FALSE(Model().Tasks().empty());
  EXPECT_EQ(Model().Tasks()[0].TargetCount, 4);
  EXPECT_EQ(Model().TaskSliderSumNum(), 0);
  EXPECT_EQ(Tracker().events.back(), "FinishGroupTask");
  Restart();
  EXPECT_EQ(Model().CurrentGroup().GroupId, 2);
  EXPECT_EQ(Model().Tasks()[0].TargetCount, 4);
}

TEST_F(TaskModelTest, AWorkerGroupGivesOneWorker) {
  Data().StartGroup(1);
  Restart();
  ASSERT_EQ(TaskModel::RewardOf(Model().CurrentGroup()), Orvane::Reward::RewardType::worker);
  CollectAll();
  const int workers = User().TotalWorkerCount;
  bool advanced = false;
  Model().FinishGroupTask(Model().CurrentGroup(), advanced);
  EXPECT_EQ(User().TotalWorkerCount, workers + 1);
}

TEST_F(TaskModelTest, TheLastGroupPaysItsBoxOnceAndStays) {
  const int last = Model().GroupCount() - 1;
  Data().StartGroup(last);
  // GroupCount() above already built a model on the first group; Restart() makes the next one
  // start from the saved last group.
  Restart();
  CollectAll();
  const int diamonds = User().Diamond;
  bool advanced = true;
  Model().FinishGroupTask(Model().CurrentGroup(), advanced);
  // The box is paid, yet the flag comes back false because there is no further group.
  EXPECT_FALSE(advanced);
  EXPECT_EQ(Data().atTaskGroup, last);
  EXPECT_EQ(User().Diamond, diamonds + Model().CurrentGroup().RewardNum);
  EXPECT_FALSE(Model().IsBoxReady());
  EXPECT_FALSE(Model().HasSomethingToCollect());
  Model().FinishGroupTask(Model().CurrentGroup(), advanced);
  EXPECT_EQ(User().Diamond, diamonds + Model().CurrentGroup().RewardNum);
}

TEST_F(TaskModelTest, SomethingToCollectFollowsTheReachedTasksAndTheBox) {
  // A fresh player is level 1; the first group's first task asks for level 2.
  EXPECT_FALSE(Model().HasSomethingToCollect());
  User().Level = 2;
  EXPECT_TRUE(Model().HasSomethingToCollect());
  bool done = false;
  Model().FinishTask(Model().Tasks()[0], done);
  EXPECT_FALSE(Model().HasSomethingToCollect());
  CollectAll();
  // With the group's tasks all collected, the box itself is what waits.
  EXPECT_TRUE(Model().HasSomethingToCollect());
}

}  // namespace
