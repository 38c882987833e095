/*
 * Converts task types to and from their table names by position in one array.
 */
#include "features/tasks/TaskType.h"

#include <array>

namespace Orvane {

namespace {

// The order must match the enum's values: index 6 is "goldCounter".
constexpr std::array<std::string_view, 11> kNames = {
    "empty",       "raftCounter", "targetGroup",  "targetLevel",  "targetCha", "targetAdTimes",
    "goldCounter", "adBoxTimes",  "freeBoxTimes", "speedAdTimes", "finishBoat"};

}  // namespace

std::string_view TaskTypeName(TaskType type) {
  // A negative value becomes a huge index, so the range test rejects it too.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<TaskType> ParseTaskType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<TaskType>(i);
  }
  return std::nullopt;
}

}  // namespace Orvane
