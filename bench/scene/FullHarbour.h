#pragma once

// The harbour's full-population save, shared by the scene benchmarks: three docks at their
// longest (8, 8 and 27 piers), fastest boats and booths, four parks open at their last stage
// with full queues and towers, the player at level 60.

#include "config/OVGameConfig.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/UserGameData.h"
#include "economy/EconomyRecords.h"

namespace bench_scene {

inline void PrepareFullHarbour() {
  using Orvane::GameData;
  using Orvane::OVGameConfig;
  auto& port = GameData::Instance().Get<Orvane::OVPortData>(OVGameConfig::DefaultPortID);
  const int lengths[3] = {8, 8, 27};
  for (int d = 0; d < 3; ++d) {
    const int id = OVGameConfig::DefaultDockID[static_cast<std::size_t>(d)];
    if (d > 0) port.PortCounterUp(id);
    while (port.DocksDic()[id] < lengths[d]) port.DockLevelUp(id);
    auto& dock = GameData::Instance().Get<Orvane::OVDockData>(id);
    dock.BoothSpeedLevel = 60;
    dock.SaveData();
  }
  port.BoatSpeedLevel = 60;
  port.BoatSizeLevel = 30;
  port.SaveData();
  auto& parks = GameData::Instance().GetSingle<Orvane::OVManagerData>();
  parks.ParkCounter = 4;
  parks.SaveData();
  for (int id : OVGameConfig::DefaultParkID) {
    auto& park = GameData::Instance().Get<Orvane::OVParkData>(id);
    park.SeatLevel = 40;
    park.QueueVolumeLevel = 30;
    park.TowerVolumeLevel = 30;
    park.SaveData();
  }
  GameData::Instance().UserGameData().Level = 60;
  Orvane::PlayerprefsDataService::UpdateDataList();
}

}  // namespace bench_scene
