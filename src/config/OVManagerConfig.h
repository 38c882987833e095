#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// Kind of bonus a manager gives.
enum class BuffType { tickValue = 0, speedUp = 1, cashReduce = 2 };

// One manager of a place: its bonus by hire level and how it is hired.
struct OVManagerConfig {
  int ID = 0;
  int BuffType = 0;
  std::vector<int> BuffNum;
  int Model = 0;
  int UpgradeType = 0;
  std::string Consume;
  int BuffTime = 0;
  int LimitBuffTime = 0;

  static constexpr auto Columns() {
    using R = OVManagerConfig;
    return std::tuple{Column{"ID", &R::ID},
                      Column{"BuffType", &R::BuffType},
                      Column{"BuffNum", &R::BuffNum},
                      Column{"Model", &R::Model},
                      Column{"UpgradeType", &R::UpgradeType},
                      Column{"Consume", &R::Consume},
                      Column{"BuffTime", &R::BuffTime},
                      Column{"LimitBuffTime", &R::LimitBuffTime}};
  }
};

}  // namespace Orvane
