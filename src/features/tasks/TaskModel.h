#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/TaskConfig.h"
#include "engine/core/Value.h"
#include "features/tasks/RewardType.h"
#include "features/tasks/TaskType.h"

namespace Orvane {

class TaskData;
class TrackData;
class UserGameData;

// The task system: the group table, the current group's tasks, the counters that measure them
// (the tracking record and the player record) and the saved progress. Ticks raise counters;
// collecting a task or a group's box pays its reward and records it.
class TaskModel {
 public:
  static constexpr std::string_view kGroupTable = "ConfigFile/Task/TaskGroupConfig";
  static constexpr std::string_view kTaskTablePrefix = "ConfigFile/Task/TaskConfig";

  // The records of GameData and the shipped tables.
  TaskModel();
  // A missing or broken table throws ConfigError (the table set is broken).
  TaskModel(TrackData& track, UserGameData& user, TaskData& data);

  // The task table of a group (0-based): "ConfigFile/Task/TaskConfig1" for the first.
  static std::string TaskTablePath(int groupIndex);

  // Runs the handler of the tick's type with the tick's arguments; a type without a handler
  // writes "Method not found:" and its name to the debug log and changes nothing.
  void Tick(TaskType type, const std::vector<engine::Value>& args);

  // The progress as text: a count, or for gold tasks the short form of the gold spent.
  std::string TaskSliderNum(const TaskConfig& task);
  // The task's target is reached.
  bool ISTaskSlider(const TaskConfig& task);
  // How many tasks of the group are collected.
  int TaskSliderSumNum() const;
  bool IsCollected(const TaskConfig& task) const;
  // Reached and not collected yet.
  bool CanCollect(const TaskConfig& task);
  // Every task of the group is collected and its box is not paid yet.
  bool IsBoxReady() const;
  // Something waits to be collected: a reached task or the group's box (the page's red dot).
  bool HasSomethingToCollect();

  // Collects a task: pays its reward and records it. groupDone tells whether every task of the
  // group is now collected. A task already collected pays nothing again.
  void FinishTask(const TaskConfig& task, bool& groupDone);
  // Pays the group's box and moves on to the next group, whose tasks load from their own table
  // (advanced); the last group stays, with its box paid. A group not fully collected pays
  // nothing.
  void FinishGroupTask(const TaskGroupConfig& group, bool& advanced);

  const std::vector<TaskGroupConfig>& Groups() const { return groups_; }
  const std::vector<TaskConfig>& Tasks() const { return tasks_; }
  // The row of the current group (the last row once the record points past it).
  const TaskGroupConfig& CurrentGroup() const;
  int GroupCount() const { return static_cast<int>(groups_.size()); }

  TaskData& Data() { return *data_; }
  TrackData& Track() { return *track_; }
  UserGameData& User() { return *user_; }

  // The reward of a task or group as its kind, gold and diamonds.
  static Reward::RewardType RewardOf(const TaskConfig& task);
  static Reward::RewardType RewardOf(const TaskGroupConfig& group);

 private:
  using Handler = std::function<void(const std::vector<engine::Value>&)>;

  void ConfigTask();
  int CompleteCount(std::string_view key);
  int AdCount(int scene);

  TrackData* track_;
  UserGameData* user_;
  TaskData* data_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::vector<TaskGroupConfig> groups_;
  std::vector<TaskConfig> tasks_;
};

}  // namespace Orvane
