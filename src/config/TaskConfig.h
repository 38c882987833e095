#pragma once

#include <string>
#include <tuple>

#include "config/TableColumns.h"

namespace Orvane {

// One task group. RewardType is "gold", "diamond" or "worker".
struct TaskGroupConfig {
  int GroupId = 0;
  std::string RewardType;
  std::string RewardGold;
  int RewardNum = 0;
  std::string Icon;
  std::string LocalKey;
  std::string Msg;

  static constexpr auto Columns() {
    using R = TaskGroupConfig;
    return std::tuple{Column{"GroupId", &R::GroupId},
                      Column{"RewardType", &R::RewardType},
                      Column{"RewardGold", &R::RewardGold},
                      Column{"RewardNum", &R::RewardNum},
                      Column{"Icon", &R::Icon},
                      Column{"LocalKey", &R::LocalKey},
                      Column{"Msg", &R::Msg}};
  }
};

// One task of a group's table. TaskType is a task-type name ("targetLevel", "goldCounter" …);
// TargetGold is the target of gold tasks, TargetCount the target of every other task.
struct TaskConfig {
  int TaskID = 0;
  std::string TaskType;
  std::string Icon;
  std::string TargetGold;
  int TargetCount = 0;
  std::string RewardType;
  std::string RewardGold;
  int RewardNum = 0;
  std::string LocalKey;
  int Msg = 0;

  static constexpr auto Columns() {
    using R = TaskConfig;
    return std::tuple{Column{"TaskID", &R::TaskID},
                      Column{"TaskType", &R::TaskType},
                      Column{"Icon", &R::Icon},
                      Column{"TargetGold", &R::TargetGold},
                      Column{"TargetCount", &R::TargetCount},
                      Column{"RewardType", &R::RewardType},
                      Column{"RewardGold", &R::RewardGold},
                      Column{"RewardNum", &R::RewardNum},
                      Column{"LocalKey", &R::LocalKey},
                      Column{"Msg", &R::Msg}};
  }
};

}  // namespace Orvane
