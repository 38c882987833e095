#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/EconomyRecords.h"
#include "engine/store/KeyValueStore.h"

namespace Orvane {

// The economy's saved records: each loaded from the store on first use (or made with its
// defaults and written at once), then shared by reference for the life of this object. Deferred
// records are written by the once-a-second flush clock.
class EconomyData {
 public:
  explicit EconomyData(engine::KeyValueStore& store);
  ~EconomyData();
  EconomyData(const EconomyData&) = delete;
  EconomyData& operator=(const EconomyData&) = delete;

  OVPortData& PortManagerData();
  OVDockData& GetDockData(int dockID);
  OVParkData& GetParkData(int parkID);
  OVManagerData& FactoryManagerData();
  ManagerData& GetManagerData(int sceneID);
  DecorationData& GetDecorationData(int id);
  UserGameRecord& UserGameData();

  // Writes a record's JSON under its key now.
  void Write(const EconomyRecord& record);
  // Queues a record for the next flush unless it is already queued.
  void Defer(EconomyRecord& record);
  // The flush clock: past one second of accumulated time, writes every queued record.
  void Update(float delay);
  void Flush();

  engine::KeyValueStore& Store() { return store_; }

 private:
  template <typename T, typename Defaults>
  T& Load(std::unique_ptr<T>& slot, int key, Defaults defaults);

  engine::KeyValueStore& store_;
  std::unique_ptr<OVPortData> port_;
  std::unique_ptr<OVManagerData> factory_;
  std::unique_ptr<UserGameRecord> user_;
  std::map<int, std::unique_ptr<OVDockData>> docks_;
  std::map<int, std::unique_ptr<OVParkData>> parks_;
  std::map<int, std::unique_ptr<ManagerData>> managers_;
  std::map<int, std::unique_ptr<DecorationData>> decorations_;
  std::vector<EconomyRecord*> queue_;
  float timer_ = 0.0f;
};

}  // namespace Orvane
