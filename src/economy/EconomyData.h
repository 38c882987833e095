#pragma once

#include "data/GameData.h"
#include "data/UserGameData.h"
#include "economy/EconomyRecords.h"

namespace Orvane {

// The economy's view of the saved records: each one is GameData's shared instance, loaded on
// first use or made with its defaults.
class EconomyData {
 public:
  OVPortData& PortManagerData();
  OVDockData& GetDockData(int dockID) { return GameData::Instance().Get<OVDockData>(dockID); }
  OVParkData& GetParkData(int parkID) { return GameData::Instance().Get<OVParkData>(parkID); }
  OVManagerData& FactoryManagerData() { return GameData::Instance().GetSingle<OVManagerData>(); }
  ManagerData& GetManagerData(int sceneID) {
    return GameData::Instance().Get<ManagerData>(sceneID);
  }
  DecorationData& GetDecorationData(int id) { return GameData::Instance().Get<DecorationData>(id); }
  // Asked for at every ticket: kept until GameData forgets its records.
  ::Orvane::UserGameData& UserGameData() {
    if (user_ == nullptr || generation_ != GameData::Generation()) {
      user_ = &GameData::Instance().UserGameData();
      generation_ = GameData::Generation();
    }
    return *user_;
  }

  // The deferred records' once-a-second flush clock, and a flush now.
  void Update(float delay) { PlayerprefsDataService::Update(delay); }
  void Flush() { PlayerprefsDataService::UpdateDataList(); }

 private:
  ::Orvane::UserGameData* user_ = nullptr;
  unsigned generation_ = 0;
};

}  // namespace Orvane
