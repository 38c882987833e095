/*
 * Describes a park's upgrade table in two shapes. OVParkConfig receives one file row per level,
 * and OVParkLevels holds the same columns as lists. GetOVParkLevelConfig reads the rows of one
 * park, converts them once and keeps only the lists, so code that needs a value indexes a list by
 * level.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// One level of a park's six independent upgrade tracks.
struct OVParkConfig {
  // Has no counterpart in OVParkLevels, where the list index stands for the level.
  int Level = 0;
  std::string TicketLevel;
  std::string TicketPrice;
  std::string SpeedLevel;
  int Speed = 0;
  std::string SeatLevel;
  int SeatCount = 0;
  int ParkStep = 0;
  int Add = 0;
  std::string FrequencyLevel;
  int FreSpeed = 0;
  std::string TowerVolumeLevel;
  int TowerVolume = 0;
  std::string QueueVolumeLevel;
  int QueueVolume = 0;

  static constexpr auto Columns() {
    using R = OVParkConfig;
    return std::tuple{Column{"Level", &R::Level},
                      Column{"TicketLevel", &R::TicketLevel},
                      Column{"TicketPrice", &R::TicketPrice},
                      Column{"SpeedLevel", &R::SpeedLevel},
                      Column{"Speed", &R::Speed},
                      Column{"SeatLevel", &R::SeatLevel},
                      Column{"SeatCount", &R::SeatCount},
                      Column{"ParkStep", &R::ParkStep},
                      Column{"Add", &R::Add},
                      Column{"FrequencyLevel", &R::FrequencyLevel},
                      Column{"FreSpeed", &R::FreSpeed},
                      Column{"TowerVolumeLevel", &R::TowerVolumeLevel},
                      Column{"TowerVolume", &R::TowerVolume},
                      Column{"QueueVolumeLevel", &R::QueueVolumeLevel},
                      Column{"QueueVolume", &R::QueueVolume}};
  }
};

// The tracks advance separately, so each list is indexed by the level of its own track: with
// ticket level 3 and seat level 5, read TicketPrice[3] and SeatCount[5]. Element 0 repeats level
// 1, as in OVPorkLevels, because ReadLevels fills both.
struct OVParkLevels {
  std::vector<std::string> TicketLevel;
  std::vector<std::string> TicketPrice;
  std::vector<std::string> SpeedLevel;
  std::vector<int> Speed;
  std::vector<std::string> SeatLevel;
  std::vector<int> SeatCount;
  std::vector<int> ParkStep;
  std::vector<int> Add;
  std::vector<std::string> FrequencyLevel;
  std::vector<int> FreSpeed;
  std::vector<std::string> TowerVolumeLevel;
  std::vector<int> TowerVolume;
  std::vector<std::string> QueueVolumeLevel;
  std::vector<int> QueueVolume;

  // Lists the row's columns except Level, fourteen of fifteen, under the same names. A column
  // added to the row needs an entry here as well to become a list, with the same element type.
  static constexpr auto Columns() {
    using L = OVParkLevels;
    return std::tuple{Column{"TicketLevel", &L::TicketLevel},
                      Column{"TicketPrice", &L::TicketPrice},
                      Column{"SpeedLevel", &L::SpeedLevel},
                      Column{"Speed", &L::Speed},
                      Column{"SeatLevel", &L::SeatLevel},
                      Column{"SeatCount", &L::SeatCount},
                      Column{"ParkStep", &L::ParkStep},
                      Column{"Add", &L::Add},
                      Column{"FrequencyLevel", &L::FrequencyLevel},
                      Column{"FreSpeed", &L::FreSpeed},
                      Column{"TowerVolumeLevel", &L::TowerVolumeLevel},
                      Column{"TowerVolume", &L::TowerVolume},
                      Column{"QueueVolumeLevel", &L::QueueVolumeLevel},
                      Column{"QueueVolume", &L::QueueVolume}};
  }
};

}  // namespace Orvane
