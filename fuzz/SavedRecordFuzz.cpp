// A saved record's text, of each kind the game keeps: the first byte picks the kind.
#include <memory>

#include "FuzzSupport.h"
#include "config/ConfigError.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/TimeAway.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "economy/EconomyRecords.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "services/TrackData.h"

namespace {

template <typename T>
void Read(std::string_view text, int id) {
  const std::string key = std::string(T::kClassName) + std::to_string(id);
  engine::Storage::Current().Set(key, std::string(text));
  std::string why;
  std::unique_ptr<T> record = Orvane::PlayerprefsDataService::GetData<T>(key, &why);
  if (record) {
    // A record that reads is written and read back to the same text.
    const std::string written = engine::DumpJson(record->ToJson());
    engine::Storage::Current().Set(key, written);
    std::unique_ptr<T> again = Orvane::PlayerprefsDataService::GetData<T>(key, &why);
    fuzz::Require(again && engine::DumpJson(again->ToJson()) == written);
  }
  // Loading through the cache keeps the text aside and falls back to defaults when unreadable.
  engine::Storage::Current().Set(key, std::string(text));
  Orvane::GameData::Reset();
  try {
    Orvane::GameData::Instance().Get<T>(id);
  } catch (const Orvane::ConfigError&) {
    // A new manager record is made from its place's table, which is not there.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 11) {
    case 0:
      Read<Orvane::UserData>(text, 0);
      break;
    case 1:
      Read<Orvane::UserGameData>(text, 0);
      break;
    case 2:
      Read<Common::SettingData>(text, 0);
      break;
    case 3:
      Read<Orvane::ClockData>(text, 0);
      break;
    case 4:
      Read<Orvane::TrackData>(text, 0);
      break;
    case 5:
      Read<Orvane::OVPortData>(text, 103001);
      break;
    case 6:
      Read<Orvane::OVDockData>(text, 102001);
      break;
    case 7:
      Read<Orvane::OVParkData>(text, 101001);
      break;
    case 8:
      Read<Orvane::OVManagerData>(text, 0);
      break;
    case 9:
      Read<Orvane::DecorationData>(text, 103001);
      break;
    default:
      Read<Orvane::ManagerData>(text, 103001);
      break;
  }
  Orvane::GameData::Reset();
  return 0;
}
