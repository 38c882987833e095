#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "config/OVBoatConfig.h"
#include "config/TableReader.h"

namespace Orvane {

// The boat models in file order and by BoatID, with the queries the docks make of them.
class OVBoatConfigs {
 public:
  OVBoatConfigs() = default;
  // Throws ConfigError when two rows share a BoatID.
  OVBoatConfigs(std::vector<OVBoatConfig> rows, std::string_view path);

  const std::vector<OVBoatConfig>& Rows() const { return rows_.Rows(); }
  const OVBoatConfig* Find(int boatID) const { return rows_.Find(boatID); }

  // The model of the next boat at a dock offering `parkingSpace` spaces: a weighted draw over
  // the weight row of `boatSizeLevel`, leaving out models that need more spaces. When every
  // model needs more, the row's first model comes. Throws ConfigError for a level without a
  // weight row or a model id without a model row.
  const OVBoatConfig& RandomBoat(int parkingSpace, int boatSizeLevel) const;

  // The largest boat, in parking spaces, that fits at the far end of a dock of `dockLength`
  // whose spaces `inUse` reports as taken: the longer free run from the far end of either
  // row, at least 1.
  static int DockCurrentMaxSpace(int dockLength, const std::function<bool(int id)>& inUse);
  static int DockMaxPassTime() { return 8000; }

  // The list position of a random model with this seat count and parking-space count; -1
  // when no model matches.
  int DockCurrentBoatID(int maxSeat, int parkingSpaces) const;
  // Walking from the last row down while MaxSeat ≥ seat: the NeedParkingSpace of the last row
  // visited, 1 when none is.
  int SeatToParkingSpace(int seat) const;
  // The MaxSeat of a random model taking `space` spaces; 0 when none does.
  int ParkingSpaceToSeatCount(int space) const;
  // The queue start, in time units, of a visitor from a boat whose first space has this id.
  static int ParkingSpaceTime(int firstParkingSpaceID) {
    return 8000 - (firstParkingSpaceID / 2) * 1000 - 1000;
  }

 private:
  KeyedRows<int, OVBoatConfig> rows_;
};

}  // namespace Orvane
