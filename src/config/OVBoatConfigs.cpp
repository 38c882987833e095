/*
 * Chooses boats for the docks and converts between seat counts and parking spaces by scanning the
 * boat rows. RandomBoat joins two tables: the weight row from OVGameConfig names model ids, and
 * Find turns each id into a boat row. DockCurrentMaxSpace uses no table and sees the dock only
 * through its callback.
 */
#include "config/OVBoatConfigs.h"

#include <algorithm>

#include "config/OVGameConfig.h"
#include "data/Utils.h"
#include "engine/core/Random.h"
#include "fmt/format.h"

namespace Orvane {

OVBoatConfigs::OVBoatConfigs(std::vector<OVBoatConfig> rows, std::string_view path)
    : rows_(std::move(rows), path, [](const OVBoatConfig& r) { return r.BoatID; }) {}

const OVBoatConfig& OVBoatConfigs::RandomBoat(int parkingSpace, int boatSizeLevel) const {
  const OVBoatWeightConfig& weights = OVGameConfig::GetOVBoatWeightConfig(boatSizeLevel);
  auto fail = [&](const std::string& what) {
    FailTable(std::string(OVGameConfig::ConfigFileFloder) + "OVBoatWeightConfig", what);
  };
  if (weights.Models.empty()) fail(fmt::format("level {} lists no boat models", boatSizeLevel));
  auto model = [&](std::size_t i) -> const OVBoatConfig& {
    const OVBoatConfig* row = Find(weights.Models[i]);
    if (!row) {
      fail(fmt::format("level {} names boat model {}, which has no model row", boatSizeLevel,
                       weights.Models[i]));
    }
    return *row;
  };

  // The draw turns its argument into running sums, so it gets a copy of the table's weights.
  std::vector<int> draw(weights.Weight);
  // Looking up every listed model also reports an id without a row that the draw might not have
  // picked. With needs 1, 2, 4, weights 50, 30, 20 and two spaces, the draw gets 50, 30, 0.
  for (std::size_t i = 0; i < draw.size(); ++i) {
    if (model(i).NeedParkingSpace > parkingSpace) draw[i] = 0;
  }
  return model(static_cast<std::size_t>(Utils::GetRandom(draw)));
}

int OVBoatConfigs::DockCurrentMaxSpace(int dockLength, const std::function<bool(int id)>& inUse) {
  auto freeRun = [&](int from) {
    int count = 0;
    // Stepping by 2 stays in one row: for length 4 the odd ids run 7, 5, 3, 1. If only 3 is taken,
    // that row gives 2 and the even row 4.
    for (int id = from; id >= 0 && !inUse(id); id -= 2) ++count;
    return count;
  };
  const int odd = freeRun(2 * dockLength - 1);
  const int even = freeRun(2 * dockLength - 2);
  return std::max({odd, even, 1});
}

int OVBoatConfigs::DockCurrentBoatID(int maxSeat, int parkingSpaces) const {
  std::vector<int> matches;
  const auto& rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].MaxSeat == maxSeat && rows[i].NeedParkingSpace == parkingSpaces) {
      // This is the position in Rows(), not the BoatID, so the result must not be passed to Find.
      matches.push_back(static_cast<int>(i));
    }
  }
  if (matches.empty()) return -1;
  return matches[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(matches.size())))];
}

int OVBoatConfigs::SeatToParkingSpace(int seat) const {
  int space = 1;
  const auto& rows = Rows();
  // The walk stops at the first smaller row, so it relies on ascending MaxSeat. With seats 4, 8,
  // 12 needing 1, 2, 3 spaces, seat 6 gives 2.
  for (auto it = rows.rbegin(); it != rows.rend() && it->MaxSeat >= seat; ++it) {
    space = it->NeedParkingSpace;
  }
  return space;
}

int OVBoatConfigs::ParkingSpaceToSeatCount(int space) const {
  std::vector<int> seats;
  for (const OVBoatConfig& row : Rows()) {
    if (row.NeedParkingSpace == space) seats.push_back(row.MaxSeat);
  }
  if (seats.empty()) return 0;
  return seats[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(seats.size())))];
}

}  // namespace Orvane
