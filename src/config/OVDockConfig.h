/*
 * Describes the dock table twice: OVDockConfig is one row as read from the file, and OVDockLevels
 * is the same data turned into one list per column. GetOVDockLevelConfig reads the rows of one
 * dock and hands out only the lists.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// One level of a dock's booth-speed and ticket tracks, which rebuilds tie together.
struct OVDockConfig {
  int Level = 0;
  std::string BoothSpeedLevel;
  int BoothSpeed = 0;
  int RebuildLevel = 0;
  std::string TicketLevel;
  std::string TicketPrice;
  int RebuildPoint = 0;
  int RebuildNeedLevel = 0;

  static constexpr auto Columns() {
    using R = OVDockConfig;
    return std::tuple{Column{"Level", &R::Level},
                      Column{"BoothSpeedLevel", &R::BoothSpeedLevel},
                      Column{"BoothSpeed", &R::BoothSpeed},
                      Column{"RebuildLevel", &R::RebuildLevel},
                      Column{"TicketLevel", &R::TicketLevel},
                      Column{"TicketPrice", &R::TicketPrice},
                      Column{"RebuildPoint", &R::RebuildPoint},
                      Column{"RebuildNeedLevel", &R::RebuildNeedLevel}};
  }
};

// Filled by the same ReadLevels as OVPorkLevels, so element 0 repeats level 1 here too. Level has
// no list because the index takes its place.
struct OVDockLevels {
  std::vector<std::string> BoothSpeedLevel;
  std::vector<int> BoothSpeed;
  std::vector<int> RebuildLevel;
  std::vector<std::string> TicketLevel;
  std::vector<std::string> TicketPrice;
  std::vector<int> RebuildPoint;
  std::vector<int> RebuildNeedLevel;

  // A new per-level value needs a field and a Column entry in both structs, with the list's
  // element type equal to the row field's type.
  static constexpr auto Columns() {
    using L = OVDockLevels;
    return std::tuple{
        Column{"BoothSpeedLevel", &L::BoothSpeedLevel},  Column{"BoothSpeed", &L::BoothSpeed},
        Column{"RebuildLevel", &L::RebuildLevel},        Column{"TicketLevel", &L::TicketLevel},
        Column{"TicketPrice", &L::TicketPrice},          Column{"RebuildPoint", &L::RebuildPoint},
        Column{"RebuildNeedLevel", &L::RebuildNeedLevel}};
  }
};

}  // namespace Orvane
