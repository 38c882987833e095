#pragma once

#include <optional>
#include <string_view>

namespace Orvane {

// What a task measures; the names are the tables' TaskType texts and the names of the tick
// handlers. The values are fixed (ticks carry them as numbers).
enum class TaskType {
  empty = 0,
  raftCounter = 1,
  targetGroup = 2,
  targetLevel = 3,
  targetCha = 4,
  targetAdTimes = 5,
  goldCounter = 6,
  adBoxTimes = 7,
  freeBoxTimes = 8,
  speedAdTimes = 9,
  finishBoat = 10,
};

// "targetLevel" …; "" for a value outside the enumeration.
std::string_view TaskTypeName(TaskType type);
std::optional<TaskType> ParseTaskType(std::string_view name);

}  // namespace Orvane
