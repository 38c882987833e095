#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// One player level: the experience needed to leave it and the gold its level-up grants.
struct OVPlayerConfig {
  int Level = 0;
  std::string NeedLv;
  std::string GoldReward;

  static constexpr auto Columns() {
    using R = OVPlayerConfig;
    return std::tuple{Column{"Level", &R::Level}, Column{"NeedLv", &R::NeedLv},
                      Column{"GoldReward", &R::GoldReward}};
  }
};

struct OVPlayerLevels {
  std::vector<std::string> NeedLv;
  std::vector<std::string> GoldReward;

  static constexpr auto Columns() {
    using L = OVPlayerLevels;
    return std::tuple{Column{"NeedLv", &L::NeedLv}, Column{"GoldReward", &L::GoldReward}};
  }
};

// Base gold of the floating prop at one player level.
struct OVAdConfig {
  int Level = 0;
  std::string GoldReward;

  static constexpr auto Columns() {
    using R = OVAdConfig;
    return std::tuple{Column{"Level", &R::Level}, Column{"GoldReward", &R::GoldReward}};
  }
};

struct OVAdLevels {
  std::vector<std::string> GoldReward;

  static constexpr auto Columns() {
    return std::tuple{Column{"GoldReward", &OVAdLevels::GoldReward}};
  }
};

}  // namespace Orvane
