#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "data/GameData.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "services/Configs.h"
#include "services/ITracker.h"
#include "services/UMManager.h"

namespace features_test {

// Keeps the analytics events the features send.
struct RecordingTracker : Orvane::ITracker {
  std::vector<std::string> events;
  void Init() override {}
  void CallEvent(const std::string& name, const std::string&) override { events.push_back(name); }
  void OnAppStart() override {}
  void OnAppPause() override {}
};

// A fresh memory store, no cached records, no event listeners, and the analytics of the
// process going to one recording tracker (analytics start once per process).
class FeatureTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    Orvane::GameData::Reset();
    Orvane::EventCenter::Clear();
    Tracker().events.clear();
  }
  void TearDown() override {
    Orvane::EventCenter::Clear();
    Orvane::GameData::Reset();
    Orvane::Configs::Publish(Orvane::ChannelData{});
    engine::Storage::Install(std::move(previous_));
  }

  static RecordingTracker& Tracker() {
    static std::shared_ptr<RecordingTracker> tracker = [] {
      auto made = std::make_shared<RecordingTracker>();
      Orvane::ChannelData channel;
      channel.channelID.trackers = {made};
      Orvane::Configs::Publish(channel);
      Orvane::UMManager::Instance().InitUmManager();
      return made;
    }();
    return *tracker;
  }

 private:
  std::unique_ptr<engine::KeyValueStore> previous_;
};

}  // namespace features_test
