#pragma once

#include <string>
#include <tuple>

#include "config/TableColumns.h"

namespace Orvane {

// One day of the seven-day sign-in calendar (Day 0 to 6). RewardType is "gold", "diamond" or
// "worker"; RewardNum is the gold as big-number text, RewardCount the diamonds.
struct SigninConfigData {
  int Day = 0;
  std::string RewardType;
  std::string RewardNum;
  int RewardCount = 0;

  static constexpr auto Columns() {
    using R = SigninConfigData;
    return std::tuple{Column{"Day", &R::Day}, Column{"RewardType", &R::RewardType},
                      Column{"RewardNum", &R::RewardNum}, Column{"RewardCount", &R::RewardCount}};
  }
};

}  // namespace Orvane
