#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// One level of the port's three upgrade tracks: each cost is the price of leaving the level.
struct OVPortConfig {
  int Level = 0;
  std::string BoatSpeedLevel;
  int BoatSpeed = 0;
  std::string BoatSizeLevel;
  int BoatSize = 0;
  std::string DockLevel;
  int DockLength = 0;

  static constexpr auto Columns() {
    using R = OVPortConfig;
    return std::tuple{
        Column{"Level", &R::Level},          Column{"BoatSpeedLevel", &R::BoatSpeedLevel},
        Column{"BoatSpeed", &R::BoatSpeed},  Column{"BoatSizeLevel", &R::BoatSizeLevel},
        Column{"BoatSize", &R::BoatSize},    Column{"DockLevel", &R::DockLevel},
        Column{"DockLength", &R::DockLength}};
  }
};

// The port table by level: element k of every list is level k, element 0 repeats level 1.
struct OVPorkLevels {
  std::vector<std::string> BoatSpeedLevel;
  std::vector<int> BoatSpeed;
  std::vector<std::string> BoatSizeLevel;
  std::vector<int> BoatSize;
  std::vector<std::string> DockLevel;
  std::vector<int> DockLength;

  static constexpr auto Columns() {
    using L = OVPorkLevels;
    return std::tuple{
        Column{"BoatSpeedLevel", &L::BoatSpeedLevel}, Column{"BoatSpeed", &L::BoatSpeed},
        Column{"BoatSizeLevel", &L::BoatSizeLevel},   Column{"BoatSize", &L::BoatSize},
        Column{"DockLevel", &L::DockLevel},           Column{"DockLength", &L::DockLength}};
  }
};

}  // namespace Orvane
