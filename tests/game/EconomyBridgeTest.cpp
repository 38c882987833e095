/*
 * Follows purchases and the floating prop from the economy to the outside: EconomyBridge passes
 * design events to analytics, which GATracker writes to a file, and the prop to EventCenter. The
 * test first sets up settings, store and tracker, then buys with a bridge and again without one,
 * and reads the file at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "core/EventCenter.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "economy/Economy.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "game/EconomyBridge.h"
#include "services/Configs.h"
#include "services/GATracker.h"
#include "services/UMManager.h"
#include "support/TestSupport.h"

namespace {

using UPT = Orvane::OVGameConfig::UpgradePointType;

// Reads one JSON object per line and returns the event fields in file order.
std::vector<std::string> EventsIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    events.push_back(engine::Json::parse(line)["event"].get<std::string>());
  }
  return events;
}

// The analytics front is a process-wide singleton: its whole life runs in this one test.
TEST(EconomyBridgeTest, DesignEventsReachTheEventsFileAndTheFloatingPropTheEventCenter) {
  testing_support::TempDir dir;
  const auto file = dir / "events.jsonl";
  Orvane::GATracker::DeclareSettings();
  ASSERT_TRUE(engine::Settings::Set(Orvane::GATracker::kFileSetting, file.string()));
  auto previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  Orvane::GameData::Reset();
  engine::Resources::SetRoot(testing_support::ResourceDir());
  Orvane::OVGameConfig::ClearCaches();
  Orvane::ChannelData channel;
  channel.channelID.trackers = {std::make_shared<Orvane::GATracker>()};
  // The tracker has to be published before InitUmManager() starts analytics with it.
  Orvane::Configs::Publish(channel);
  Orvane::UMManager::Instance().InitUmManager();

  // Outside the block, so it outlives the listener that holds a reference to it.
  std::vector<int> props;
  {
    Orvane::Economy economy(0);
    // Declared after the economy it is built on, so it is destroyed first.
    Orvane::EconomyBridge bridge(economy);
    const engine::Connection prop = Orvane::EventCenter::AddListener<int>(
        Orvane::EGameEvent::FlutterPropEffect,
        [&](const int& seconds) { props.push_back(seconds); });
    // 1000 gold, enough for both purchases.
    economy.Data().UserGameData().SetGold(Orvane::NumUtils::Parse("{tK,1}"));
    ASSERT_TRUE(economy.Shop().TryPort(UPT::portBoatSpeedLevel).Bought());
    ASSERT_TRUE(economy.Shop()
                    .TryPark(Orvane::OVGameConfig::DefaultParkID[0], UPT::parkSeatLevel)
                    .Bought());
    // The first floating prop shows 40 s after the boosts start, for 20 s.
    economy.Ad().Start();
    // 401 frames of 0.1 s reach 40.1 s, just past the 40 s mark.
    for (int frame = 0; frame < 401; ++frame) economy.Update(0.1f, 1.0f);
    EXPECT_EQ(props, std::vector<int>{20});
  }
  // Without the bridge the economy's events go nowhere.
  EXPECT_EQ(Orvane::Analytics::Sink(), nullptr);
  {
    Orvane::Economy economy(0);
    economy.Data().UserGameData().SetGold(Orvane::NumUtils::Parse("{tK,1}"));
    ASSERT_TRUE(economy.Shop().TryPort(UPT::portBoatSizeLevel).Bought());
  }
  // The size purchase made without the bridge is missing from the file.
  EXPECT_EQ(EventsIn(file), (std::vector<std::string>{"BoatSpeedLevelUp1", "SeatLevel1010011"}));

  Orvane::EventCenter::Clear();
  Orvane::GameData::Reset();
  engine::Storage::Install(std::move(previous));
  engine::Settings::ResetOverrides();
}

}  // namespace
