#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// One decoration of a place. Its lists are indexed by the decoration's own level from 0;
// NeedGold[k] is the cost of leaving level k, so NeedGold's length − 1 is the maximum level.
struct OVDecorationConfig {
  int DecorationType = 0;
  int RewardType = 0;
  std::vector<int> RewardNum;
  std::vector<std::string> NeedGold;
  int UnlockLevel = 0;

  static constexpr auto Columns() {
    using R = OVDecorationConfig;
    return std::tuple{Column{"DecorationType", &R::DecorationType},
                      Column{"RewardType", &R::RewardType}, Column{"RewardNum", &R::RewardNum},
                      Column{"NeedGold", &R::NeedGold}, Column{"UnlockLevel", &R::UnlockLevel}};
  }
};

}  // namespace Orvane
