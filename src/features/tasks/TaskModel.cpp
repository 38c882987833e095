/*
 * Measures tasks, pays rewards and moves the player from group to group. Ticks go through a
 * handler map into the tracking record, while progress is read back from that record or the
 * player's. FinishTask pays and records one task; once all of the group's tasks are collected,
 * FinishGroupTask pays the box and loads the next group. The task list therefore has to be
 * reloaded whenever the saved group changes.
 */
#include "features/tasks/TaskModel.h"

#include <algorithm>

#include "config/TableReader.h"
#include "data/BigNumber.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "features/tasks/TaskData.h"
#include "services/TrackData.h"
#include "services/UMManager.h"

namespace Orvane {

namespace {

constexpr int kSpeedUpAdScene = 4;

// Accepts a ready BigNumber as it is and parses anything else from its text.
BigNumber GoldOf(const engine::Value& v) {
  if (const BigNumber* gold = v.Get<BigNumber>()) return *gold;
  return NumUtils::Parse(v.ToString());
}

}  // namespace

TaskModel::TaskModel()
    : TaskModel(GameData::Instance().GetSingle<TrackData>(), GameData::Instance().UserGameData(),
                GameData::Instance().GetSingle<TaskData>()) {}

TaskModel::TaskModel(TrackData& track, UserGameData& user, TaskData& data)
    : track_(&track), user_(&user), data_(&data) {
  const auto nothing = [](const std::vector<engine::Value>&) {};
  // These types are measured from records changed elsewhere, so their ticks are accepted quietly
  // instead of being logged as unknown.
  for (const char* name : {"raftCounter", "targetGroup", "targetLevel", "targetCha"}) {
    handlers_[name] = nothing;
  }
  handlers_["targetAdTimes"] = [this](const std::vector<engine::Value>& args) {
    track_->WatchAd(args.empty() ? 0 : args.front().ToInt());
  };
  handlers_["goldCounter"] = [this](const std::vector<engine::Value>& args) {
    // A tick without an amount adds nothing, whereas an ad tick without a scene is counted as
    // scene 0.
    if (!args.empty()) track_->UseGold(GoldOf(args.front()));
  };
  handlers_["freeBoxTimes"] = [this](const std::vector<engine::Value>&) { track_->GetFreeBox(); };
  handlers_["finishBoat"] = [this](const std::vector<engine::Value>&) { track_->FinishBoat(); };
  ConfigTask();
}

std::string TaskModel::TaskTablePath(int groupIndex) {
  return std::string(kTaskTablePrefix) + std::to_string(groupIndex + 1);
}

void TaskModel::ConfigTask() {
  groups_ = ReadConfigTable<TaskGroupConfig>(kGroupTable);
  // The clamp below needs at least one row: with none, its upper bound of -1 would lie under its
  // lower bound of 0.
  if (groups_.empty()) FailTable(kGroupTable, "the task group table has no rows");
  // A record from a longer table set stays on the last group there is.
  const int group = std::clamp(data_->atTaskGroup, 0, GroupCount() - 1);
  // With three groups, a saved index of 5 is clamped to 2 and loads "TaskConfig3".
  tasks_ = ReadConfigTable<TaskConfig>(TaskTablePath(group));
}

const TaskGroupConfig& TaskModel::CurrentGroup() const {
  const int group = std::clamp(data_->atTaskGroup, 0, GroupCount() - 1);
  return groups_[static_cast<std::size_t>(group)];
}

void TaskModel::Tick(TaskType type, const std::vector<engine::Value>& args) {
  const std::string_view name = TaskTypeName(type);
  auto it = handlers_.find(name);
  if (it == handlers_.end()) {
    // A type outside the name table has an empty name, so its number is logged instead.
    engine::Log::Debug("Method not found:" +
                       (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)));
    return;
  }
  it->second(args);
}

// A key that has no entry yet counts as 0.
int TaskModel::CompleteCount(std::string_view key) {
  for (const auto& [k, count] : track_->GetTypeCompleteNum()) {
    if (k == key) return count;
  }
  return 0;
}

int TaskModel::AdCount(int scene) {
  for (const auto& [s, count] : track_->GetAdTypeTimes()) {
    if (s == scene) return count;
  }
  return 0;
}

// An unknown type name or a type without a counter reads "0", so a task with a positive target is
// never reached through it.
std::string TaskModel::TaskSliderNum(const TaskConfig& task) {
  const std::optional<TaskType> type = ParseTaskType(task.TaskType);
  if (!type) return "0";
  switch (*type) {
    case TaskType::raftCounter:
      return std::to_string(CompleteCount("101") + CompleteCount("102"));
    case TaskType::targetGroup:
      // Here Msg holds the key to look up, not a text to show.
      return std::to_string(CompleteCount(std::to_string(task.Msg)));
    case TaskType::targetLevel:
      return std::to_string(user_->Level);
    case TaskType::targetCha:
      return std::to_string(user_->TotalWorkerCount);
    case TaskType::targetAdTimes:
      return std::to_string(track_->WatchedAd);
    case TaskType::goldCounter:
      return NumUtils::SimpleToNormalValue(track_->GetUsedGold());
    case TaskType::freeBoxTimes:
      return std::to_string(track_->FreeBoxTimes);
    case TaskType::speedAdTimes:
      return std::to_string(AdCount(kSpeedUpAdScene));
    case TaskType::finishBoat:
      return std::to_string(track_->FinishBoats);
    default:
      return "0";
  }
}

bool TaskModel::ISTaskSlider(const TaskConfig& task) {
  // Gold is compared as big numbers because its progress text is shortened for display and would
  // not parse back to the exact amount.
  if (ParseTaskType(task.TaskType) == TaskType::goldCounter) {
    return track_->GetUsedGold().CompareTo(NumUtils::Parse(task.TargetGold)) >= 0;
  }
  return Utils::FromText<int>(TaskSliderNum(task)).value_or(0) >= task.TargetCount;
}

int TaskModel::TaskSliderSumNum() const {
  return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [this](const TaskConfig& t) {
    return data_->IsFinished(t.TaskID);
  }));
}

bool TaskModel::IsCollected(const TaskConfig& task) const { return data_->IsFinished(task.TaskID); }

bool TaskModel::CanCollect(const TaskConfig& task) {
  return !IsCollected(task) && ISTaskSlider(task);
}

// Both tests matter: after the last group's box is paid, three of three tasks are still collected
// but FinishBox is 0, so the box is not ready again. An empty task list is never ready.
bool TaskModel::IsBoxReady() const {
  const int count = static_cast<int>(tasks_.size());
  return count > 0 && TaskSliderSumNum() >= count && data_->FinishBox >= count;
}

bool TaskModel::HasSomethingToCollect() {
  if (IsBoxReady()) return true;
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [this](const TaskConfig& t) { return CanCollect(t); });
}

Reward::RewardType TaskModel::RewardOf(const TaskConfig& task) {
  return Reward::ParseRewardType(task.RewardType, "task " + std::to_string(task.TaskID));
}

Reward::RewardType TaskModel::RewardOf(const TaskGroupConfig& group) {
  return Reward::ParseRewardType(group.RewardType, "task group " + std::to_string(group.GroupId));
}

// Whether the target is reached is not tested here; CanCollect answers that and belongs before
// this call. For a task already collected, groupDone stays false even if the group is complete.
void TaskModel::FinishTask(const TaskConfig& task, bool& groupDone) {
  groupDone = false;
  if (IsCollected(task)) return;
  engine::Log::Debug("完成任务");
  // The group is zero-based here: task 3 of the first group sends "FinishTask0x3".
  UMManager::Instance().CallUm("FinishTask" + std::to_string(data_->atTaskGroup) + "x" +
                               std::to_string(task.TaskID));
  Reward::Grant(*user_, RewardOf(task), NumUtils::Parse(task.RewardGold), task.RewardNum);
  data_->OnFinishTask(task.TaskID);
  // Counted after the task is recorded, so the last one collected is included.
  groupDone = TaskSliderSumNum() >= static_cast<int>(tasks_.size());
}

// `group` may refer to a row of groups_, which ConfigTask replaces, so it must not be read after
// the reload.
void TaskModel::FinishGroupTask(const TaskGroupConfig& group, bool& advanced) {
  advanced = false;
  if (!IsBoxReady()) {
    engine::Log::Warningf("task group {}: its box is not ready; nothing is paid", group.GroupId);
    return;
  }
  engine::Log::Debug("完成一组任务");
  UMManager::Instance().CallUm("FinishGroupTask");
  Reward::Grant(*user_, RewardOf(group), NumUtils::Parse(group.RewardGold), group.RewardNum);
  // With three groups, index 2 is the last: its box is cleared, `advanced` stays false and the
  // tasks remain.
  if (data_->atTaskGroup >= GroupCount() - 1) {
    data_->ClearBox();
    return;
  }
  // The new index must be saved before ConfigTask, which reads it to choose the table.
  data_->StartGroup(data_->atTaskGroup + 1);
  ConfigTask();
  advanced = true;
}

}  // namespace Orvane
