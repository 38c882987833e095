#pragma once

#include <string>
#include <tuple>

#include "config/TableColumns.h"

namespace Orvane {

// One prize of the lucky wheel. GoldReward holds an integer as text: the gold factor, the
// diamonds or the boost time in time units, by RewardType.
struct RotaryTableConfig {
  int ID = 0;
  int RewardType = 0;
  std::string GoldReward;
  std::string Icon;
  int Weight = 0;

  static constexpr auto Columns() {
    using R = RotaryTableConfig;
    return std::tuple{Column{"ID", &R::ID}, Column{"RewardType", &R::RewardType},
                      Column{"GoldReward", &R::GoldReward}, Column{"Icon", &R::Icon},
                      Column{"Weight", &R::Weight}};
  }
};

}  // namespace Orvane
