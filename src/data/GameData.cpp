/*
 * Holds the process-wide record cache and sets unreadable saved texts aside under a backup key.
 * The instance is built on first access in a function-local slot, so Reset can destroy it and the
 * next Instance call starts with an empty cache.
 */
#include "data/GameData.h"

#include "data/MasterNewHandData.h"
#include "data/SettingData.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {
std::unique_ptr<GameData>& InstanceSlot() {
  static std::unique_ptr<GameData> instance;
  return instance;
}
}  // namespace

GameData& GameData::Instance() {
  auto& instance = InstanceSlot();
  if (!instance) instance = std::make_unique<GameData>();
  return *instance;
}

GameData::~GameData() {
  for (auto& [type, records] : records_) {
    for (auto& [id, record] : records) {
      if (record) record->SettleText();
    }
  }
}

void GameData::Reset() {
  ++generation_;
  // This runs the destructor, where records settle their text, so it comes before the service is
  // cleared.
  InstanceSlot().reset();
  PlayerprefsDataService::Clear();
}

::Orvane::UserData& GameData::MainUserData() { return GetSingle<::Orvane::UserData>(); }

::Orvane::UserGameData& GameData::UserGameData() { return GetSingle<::Orvane::UserGameData>(); }

::Common::SettingData& GameData::UserGameSetting() { return GetSingle<::Common::SettingData>(); }

MasterNewHandData& GameData::MstNewHandData() { return GetSingle<MasterNewHandData>(); }

void GameData::KeepCorrupt(const std::string& key, const std::string& why) {
  auto& store = engine::Storage::Current();
  std::string backup = key + ".corrupt" + Utils::GetSystemTime();
  // A second backup under the same time stamp gets "#2", the next "#3", so an earlier one is not
  // overwritten.
  for (int n = 2; store.Has(backup); ++n) {
    backup = key + ".corrupt" + Utils::GetSystemTime() + "#" + std::to_string(n);
  }
  store.Set(backup, store.GetString(key));
  engine::Log::Errorf(
      "saved record {} is unreadable ({}): kept as {}, replaced by the default record", key, why,
      backup);
}

}  // namespace Orvane
