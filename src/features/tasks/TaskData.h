#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"

namespace Orvane {

// The task system's saved record: the current group (0-based), the TaskIDs collected in it as
// a list text ("{1,3}"), and how many were collected.
class TaskData : public Record<TaskData> {
 public:
  int ID = 0;
  int atTaskGroup = 0;
  std::string FinishTasks;
  int FinishBox = 0;

  HL_RECORD(TaskData, HL_KEY(ID), HL_MEMBER(atTaskGroup), HL_MEMBER(FinishTasks),
            HL_MEMBER(FinishBox))

  // The collected TaskIDs of the current group, in the order they were collected.
  const std::vector<int>& FinishedList() const;
  bool IsFinished(int taskId) const;
  // Records a collected task and writes the record; a task already collected changes nothing.
  void OnFinishTask(int taskId);
  // Moves on to another group with nothing collected, and writes the record.
  void StartGroup(int group);
  // The box of the last group was paid: the count restarts, the collected list stays.
  void ClearBox();

 private:
  // FinishTasks parsed; parsed again when FinishTasks is no longer the text it came from (a
  // record read from the store sets it directly).
  mutable std::vector<int> finished_;
  mutable std::string parsedFrom_;
  mutable bool parsed_ = false;
};

}  // namespace Orvane
