#pragma once

#include <tuple>
#include <vector>

#include "config/TableColumns.h"

namespace Orvane {

// A boat model: how many visitors it brings and how many parking spaces it takes.
struct OVBoatConfig {
  int BoatID = 0;
  int MaxSeat = 0;
  int NeedParkingSpace = 0;
  int Weight = 0;

  static constexpr auto Columns() {
    using R = OVBoatConfig;
    return std::tuple{Column{"BoatID", &R::BoatID}, Column{"MaxSeat", &R::MaxSeat},
                      Column{"NeedParkingSpace", &R::NeedParkingSpace},
                      Column{"Weight", &R::Weight}};
  }
};

// The models that may come at one boat-size level of the port, with their relative chances.
struct OVBoatWeightConfig {
  int Level = 0;
  std::vector<int> Models;
  std::vector<int> Weight;

  static constexpr auto Columns() {
    using R = OVBoatWeightConfig;
    return std::tuple{Column{"Level", &R::Level}, Column{"Models", &R::Models},
                      Column{"Weight", &R::Weight}};
  }
};

}  // namespace Orvane
