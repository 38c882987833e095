#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "data/BaseData.h"
#include "data/PlayerprefsDataService.h"

namespace Common {
class SettingData;
}

namespace Orvane {

class MasterNewHandData;
class UserData;
class UserGameData;

// The saved records of the process. Each record is loaded from the store on first use, or
// created with its defaults and written at once when the store has none, and then shared by
// reference until the process ends: every change is made to this one instance.
//
// A subsystem adds its own record kinds without touching this class: declare the record
// (see BaseData.h) and call Get<OVDockData>(dockID), or GetSingle<OVManagerData>() for a kind
// with one record of id 0.
class GameData {
 public:
  GameData() = default;
  // Records that write their text at commit settle what they still owe the store first.
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  static GameData& Instance();
  // Forgets every cached record and the deferred queue, as a new process would (tests).
  static void Reset();
  // Counts the resets: a reference to a record stays good while this stays the same.
  static unsigned Generation() { return generation_; }

  ::Orvane::UserData& MainUserData();
  ::Orvane::UserGameData& UserGameData();
  ::Common::SettingData& UserGameSetting();
  // The tutorial's finished steps.
  MasterNewHandData& MstNewHandData();

  // The record of kind T with primary key id: cached, loaded or created with its defaults.
  // A stored text that cannot be read is kept under "<key>.corrupt<time stamp>", logged, and
  // replaced by the default record.
  template <typename T>
  T& Get(int id);
  template <typename T>
  T& GetSingle() {
    return Get<T>(0);
  }
  // The record of kind T with primary key id when it is in use already; nullptr otherwise.
  template <typename T>
  T* Find(int id) {
    auto kind = records_.find(std::type_index(typeid(T)));
    if (kind == records_.end()) return nullptr;
    auto it = kind->second.find(id);
    return it == kind->second.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // The stored record of kind T under id, read afresh; nullptr when the store has none or its
  // text cannot be read. Not cached.
  template <typename T>
  static std::unique_ptr<T> IsDataExit(int pKey) {
    const std::string key = std::string(T::kClassName) + std::to_string(pKey);
    if (!PlayerprefsDataService::IsDataExit(key)) return nullptr;
    return PlayerprefsDataService::GetData<T>(key);
  }
  template <typename T>
  static std::unique_ptr<T> ReadData(int pKey) {
    return PlayerprefsDataService::GetData<T>(std::string(T::kClassName) + std::to_string(pKey));
  }

  // Kept for the callers of the platform layer; the store needs none of them.
  void ResetAllUserData() {}
  void OnApplicationPause(bool) {}
  void CloseDB() {}

 private:
  template <typename T>
  static std::unique_ptr<T> LoadOrCreate(int id);
  // Copies the unreadable text under key to a backup key; one line says why and where.
  static void KeepCorrupt(const std::string& key, const std::string& why);

  std::unordered_map<std::type_index, std::map<int, std::unique_ptr<BaseData>>> records_;
  static inline unsigned generation_ = 0;
};

template <typename T>
T& GameData::Get(int id) {
  std::unique_ptr<BaseData>& slot = records_[std::type_index(typeid(T))][id];
  if (!slot) slot = LoadOrCreate<T>(id);
  return static_cast<T&>(*slot);
}

template <typename T>
std::unique_ptr<T> GameData::LoadOrCreate(int id) {
  const std::string key = std::string(T::kClassName) + std::to_string(id);
  std::unique_ptr<T> record;
  if (PlayerprefsDataService::IsDataExit(key)) {
    std::string why;
    record = PlayerprefsDataService::GetData<T>(key, &why);
    if (!record) KeepCorrupt(key, why);
  }
  const bool created = !record;
  if (created) {
    if constexpr (requires { T::CreateDefault(id); }) {
      record = T::CreateDefault(id);
    } else {
      record = std::make_unique<T>();
      record->SetPrimaryKey(id);
    }
  }
  if constexpr (requires { requires T::kTextAtCommit; }) record->WriteTextAtCommit();
  if (created) record->SaveData();
  if constexpr (requires { record->OnFirstRead(created); }) record->OnFirstRead(created);
  return record;
}

}  // namespace Orvane
