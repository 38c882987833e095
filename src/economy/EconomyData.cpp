#include "economy/EconomyData.h"

#include <algorithm>

#include "config/OVGameConfig.h"
#include "engine/core/Log.h"

namespace Orvane {

EconomyData::EconomyData(engine::KeyValueStore& store) : store_(store) {}

EconomyData::~EconomyData() { Flush(); }

template <typename T, typename Defaults>
T& EconomyData::Load(std::unique_ptr<T>& slot, int key, Defaults defaults) {
  if (slot) return *slot;
  slot = std::make_unique<T>();
  slot->owner_ = this;
  const std::string storeKey = slot->ClassName() + std::to_string(key);
  bool loaded = false;
  if (auto text = store_.Get(storeKey)) {
    if (auto json = engine::ParseJson(*text); json && json->is_object()) {
      slot->FromJson(*json);
      loaded = true;
    } else {
      engine::Log::Errorf("{} cannot be read; starting it anew", storeKey);
    }
  }
  if (!loaded) {
    defaults(*slot);
    Write(*slot);
  }
  return *slot;
}

OVPortData& EconomyData::PortManagerData() {
  return Load<OVPortData>(port_, OVGameConfig::DefaultPortID, [](OVPortData& r) {
    r.PortID = OVGameConfig::DefaultPortID;
    r.DocksDic()[OVGameConfig::DefaultDockID[0]] = OVGameConfig::INITDOCKCOUNT;
    r.docksLevel = "{" + std::to_string(OVGameConfig::DefaultDockID[0]) + "," +
                   std::to_string(OVGameConfig::INITDOCKCOUNT) + "};";
  });
}

OVDockData& EconomyData::GetDockData(int dockID) {
  auto& slot = docks_[dockID];
  if (!slot) {
    const int pending = dockID;
    return Load<OVDockData>(slot, pending, [pending](OVDockData& r) { r.DockID = pending; });
  }
  return *slot;
}

OVParkData& EconomyData::GetParkData(int parkID) {
  auto& slot = parks_[parkID];
  if (!slot) {
    const int pending = parkID;
    return Load<OVParkData>(slot, pending, [pending](OVParkData& r) { r.ParkID = pending; });
  }
  return *slot;
}

OVManagerData& EconomyData::FactoryManagerData() {
  return Load<OVManagerData>(factory_, 0, [](OVManagerData&) {});
}

ManagerData& EconomyData::GetManagerData(int sceneID) {
  auto& slot = managers_[sceneID];
  if (!slot) {
    const int pending = sceneID;
    return Load<ManagerData>(slot, pending, [pending](ManagerData& r) {
      r.SceneID = pending;
      for (const OVManagerConfig& row : OVGameConfig::GetOVManagerConfig(pending)) {
        const std::string id = std::to_string(row.ID);
        r.ModelID.push_back(id);
        r.AdTimesDetail[id] = 0;
        r.ManagerDetail[id] = 0;
        r.BuffTime[id] = 0;
      }
    });
  }
  return *slot;
}

DecorationData& EconomyData::GetDecorationData(int id) {
  auto& slot = decorations_[id];
  if (!slot) {
    const int pending = id;
    return Load<DecorationData>(slot, pending, [pending](DecorationData& r) { r.DecID = pending; });
  }
  return *slot;
}

UserGameRecord& EconomyData::UserGameData() {
  return Load<UserGameRecord>(
      user_, 0, [](UserGameRecord& r) { r.Gold = std::string(OVGameConfig::STARTGOLD); });
}

void EconomyData::Write(const EconomyRecord& record) { store_.Set(record.Key(), record.ToText()); }

void EconomyData::Defer(EconomyRecord& record) {
  if (record.IsModify()) return;
  if (std::find(queue_.begin(), queue_.end(), &record) == queue_.end()) queue_.push_back(&record);
}

void EconomyData::Update(float delay) {
  timer_ += delay;
  if (timer_ > 1.0f) {
    timer_ -= 1.0f;
    Flush();
  }
}

void EconomyData::Flush() {
  while (!queue_.empty()) {
    EconomyRecord* record = queue_.back();
    queue_.pop_back();
    Write(*record);
    record->Saved();
  }
}

}  // namespace Orvane
