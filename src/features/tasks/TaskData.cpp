/*
 * Keeps the saved list text and its parsed form in step, writing the record after every change.
 */
#include "features/tasks/TaskData.h"

#include <algorithm>

#include "data/Utils.h"

namespace Orvane {

const std::vector<int>& TaskData::FinishedList() const {
  if (!parsed_ || parsedFrom_ != FinishTasks) {
    finished_ = Utils::SplitStringToIntList(FinishTasks);
    parsedFrom_ = FinishTasks;
    parsed_ = true;
  }
  return finished_;
}

bool TaskData::IsFinished(int taskId) const {
  const std::vector<int>& list = FinishedList();
  return std::find(list.begin(), list.end(), taskId) != list.end();
}

void TaskData::OnFinishTask(int taskId) {
  // This check also refreshes finished_ from the text, so the push below extends the current list.
  if (IsFinished(taskId)) return;
  FinishBox += 1;
  finished_.push_back(taskId);
  FinishTasks = Utils::IntListToString(finished_);
  parsedFrom_ = FinishTasks;
  SaveData();
}

void TaskData::StartGroup(int group) {
  atTaskGroup = group;
  finished_.clear();
  FinishTasks.clear();
  parsedFrom_.clear();
  parsed_ = true;
  FinishBox = 0;
  SaveData();
}

void TaskData::ClearBox() {
  // FinishTasks stays full, so a zero count is what marks the box as paid.
  FinishBox = 0;
  SaveData();
}

}  // namespace Orvane
