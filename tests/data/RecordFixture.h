#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/RuntimeConfig.h"
#include "data/Utils.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"

namespace data_testing {

// A memory store that counts the writes of each key.
class CountingStore : public engine::MemoryStore {
 public:
  void Set(std::string_view key, std::string value) override {
    ++writes[std::string(key)];
    MemoryStore::Set(key, std::move(value));
  }
  int Writes(const std::string& key) const {
    auto it = writes.find(key);
    return it == writes.end() ? 0 : it->second;
  }
  std::map<std::string, int> writes;
};

// A fresh store, no cached records, default run-time flags and a settable clock.
class RecordTest : public testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<CountingStore>();
    store = owned.get();
    previous_ = engine::Storage::Install(std::move(owned));
    Orvane::GameData::Reset();
    Orvane::RuntimeConfig::ShowSplashAd = true;
    Orvane::RuntimeConfig::FirstLoading = false;
    Orvane::RuntimeConfig::OfflineCoin_LogoutTime = -1;
  }
  void TearDown() override {
    Orvane::GameData::Reset();
    Orvane::Utils::SetWallClock({});
    engine::Storage::Install(std::move(previous_));
  }
  static void SetNow(const char* stamp) {
    auto time = Orvane::Utils::ParseTimeStamp(stamp);
    ASSERT_TRUE(time) << stamp;
    auto point = std::chrono::system_clock::from_time_t(*time);
    Orvane::Utils::SetWallClock([point] { return point; });
  }
  // Simulates a restart: the store stays, everything cached goes.
  static void Restart() { Orvane::GameData::Reset(); }

  CountingStore* store = nullptr;

 private:
  std::unique_ptr<engine::KeyValueStore> previous_;
};

}  // namespace data_testing
