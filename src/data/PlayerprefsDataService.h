#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/store/Storage.h"

namespace Orvane {

// Reads and writes saved records in the engine's key-value store (engine::Storage::Current())
// and flushes the deferred records once a second.
class PlayerprefsDataService {
 public:
  static bool IsDataExit(std::string_view key);
  // The record under key; nullptr when the key is missing or its text cannot be read (logged,
  // or said in `why` when the caller asks for it).
  template <typename T>
  static std::unique_ptr<T> GetData(std::string_view key, std::string* why = nullptr);
  template <typename T>
  static std::unique_ptr<T> GetData(const T& record, int primaryKeyValue) {
    return GetData<T>(std::string(record.ClassName()) + std::to_string(primaryKeyValue));
  }
  // Writes the record's text under its key now; a record without a key is not written (logged).
  static void InsertData(const BaseData& record) { UpdateData(record); }
  static void UpdateData(const BaseData& record);
  static void RemoveData(const BaseData& record);
  static void DeleteData(std::string_view key);
  static std::optional<std::string> GetTablekey(const BaseData& record) {
    return record.TableKey();
  }

  // Queues the record for the next flush unless it is already pending.
  static void AutoUpdateData(BaseData& record);
  // The flush clock, advanced every frame: a flush runs whenever more than a second has
  // accumulated (the excess carries over).
  static void Update(float delay);
  // Writes the queued records now, the last queued first, and marks them saved.
  static void UpdateDataList();
  static void UpdateAll() { UpdateDataList(); }
  // Makes the store's changes durable now.
  static void SaveDatas();

  static std::size_t PendingCount() { return Datas().size(); }
  // Drops the queue without writing and restarts the clock (a new process).
  static void Clear();
  // Removes a record from the queue without writing it (the record is going away).
  static void Forget(const BaseData& record);

 private:
  static std::vector<BaseData*>& Datas();
  static float& Timer();
};

template <typename T>
std::unique_ptr<T> PlayerprefsDataService::GetData(std::string_view key, std::string* why) {
  auto text = engine::Storage::Current().Get(key);
  if (!text) return nullptr;
  std::string error;
  auto json = engine::ParseJson(*text, &error);
  auto record = std::make_unique<T>();
  if (!json || !record->FromJson(*json, error)) {
    if (why) {
      *why = error;
    } else {
      engine::Log::Errorf("saved record {} cannot be read: {}", key, error);
    }
    return nullptr;
  }
  return record;
}

}  // namespace Orvane
