/*
 * Holds two tables with one row per park, both keyed by ParkID and read through ReadKeyed. Since
 * nothing here is split by level, the rows are used as they are, without a second struct of lists.
 * GetParkConfig returns a base row whole, while a scene row stays inside GetParkSceneIndex, which
 * returns only a stage index.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// A park's fixed data: base walking and ride times, and when and how it is built.
struct OVParkBaseConfig {
  // Row order matters besides the key, because GetParkIDByIndex counts rows in file order.
  int ParkID = 0;
  int CreatTime = 0;
  int ToStartQueuePoint = 0;
  int ToQueueTime = 0;
  int QueueSpacing = 0;
  int ToTowerTime = 0;
  int TowerSpacing = 0;
  int SingleSeatCount = 0;
  std::vector<int> PlayTime;
  std::string UnlockGold;
  int Locked = 0;
  int UnlockLevel = 0;
  int UnlockTime = 0;
  std::vector<int> UnlockAdTime;

  static constexpr auto Columns() {
    using R = OVParkBaseConfig;
    return std::tuple{Column{"ParkID", &R::ParkID},
                      Column{"CreatTime", &R::CreatTime},
                      Column{"ToStartQueuePoint", &R::ToStartQueuePoint},
                      Column{"ToQueueTime", &R::ToQueueTime},
                      Column{"QueueSpacing", &R::QueueSpacing},
                      Column{"ToTowerTime", &R::ToTowerTime},
                      Column{"TowerSpacing", &R::TowerSpacing},
                      Column{"SingleSeatCount", &R::SingleSeatCount},
                      Column{"PlayTime", &R::PlayTime},
                      Column{"UnlockGold", &R::UnlockGold},
                      Column{"Locked", &R::Locked},
                      Column{"UnlockLevel", &R::UnlockLevel},
                      Column{"UnlockTime", &R::UnlockTime},
                      Column{"UnlockAdTime", &R::UnlockAdTime}};
  }
};

// Ascending seat counts that bound a park's attraction stages in the scene.
struct OVParkSenceConfig {
  int ParkID = 0;
  // The search takes the first bound above the seat count, so an unsorted list would hide later,
  // smaller bounds. With 5, 15, seat 5 is in stage 1.
  std::vector<int> MaxSeat;

  static constexpr auto Columns() {
    using R = OVParkSenceConfig;
    return std::tuple{Column{"ParkID", &R::ParkID}, Column{"MaxSeat", &R::MaxSeat}};
  }
};

}  // namespace Orvane
