/*
 * Gives the economy tests a small world of their own: an in-memory store, a fixed random seed and
 * config tables written to a temporary folder. SetUp swaps in the store and fills the tables, a
 * test may then change a table, and Build writes them once and creates the records before the
 * parks, port and player that refer to them. TearDown undoes this in the opposite direction and
 * restores the process-wide hooks, caches and resource root, which would otherwise leak into the
 * next test.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/OVGameConfig.h"
#include "data/Encryption.h"
#include "data/NumUtils.h"
#include "economy/Analytics.h"
#include "economy/EconomyData.h"
#include "economy/GlobalEvent.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "economy/OVPlayer.h"
#include "economy/OVPortManager.h"
#include "economy/Transporter.h"
#include "engine/core/Random.h"
#include "engine/crypto/Cipher.h"
#include "engine/resources/Resources.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "support/TestSupport.h"

namespace economy_test {

// Collects the economy's analytics events while it lives.
class RecordingSink : public Orvane::IAnalyticsSink {
 public:
  // The sink slot is global and holds one pointer. The destructor sets it to null and does not
  // bring back an earlier sink, so keep only one recorder alive at a time.
  RecordingSink() { Orvane::Analytics::SetSink(this); }
  ~RecordingSink() override { Orvane::Analytics::SetSink(nullptr); }
  // A copy would not be registered, yet its destructor would still clear the slot for the
  // original.
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;
  // The name is copied into a string, because the view need not outlive the call.
  void DesignEvent(std::string_view name) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

// Small, round tables written into a temporary resource root, so each rule can be checked with
// numbers that are easy to follow. A test may replace any table before it builds the economy.
class EconomyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(7);
    tables_ = DefaultTables();
    auto memory = std::make_unique<engine::MemoryStore>();
    // Taken before the move below gives the ownership away. The pointer only observes the store
    // and must not be used once TearDown has installed the previous one.
    store = memory.get();
    previous_ = engine::Storage::Install(std::move(memory));
    Orvane::GameData::Reset();
    // The hook is static and captures this fixture, so TearDown has to clear it before the fixture
    // is destroyed.
    Orvane::UserGameData::IsDoubleXPEnable = [this] { return ad.IsDoubleXPEnable(); };
  }
  // Subscriptions go first, so no callback reaches a test's locals while the objects are taken
  // down. The port, parks and player were built on a reference to data and therefore go before it.
  void TearDown() override {
    kept.Disconnect();
    port.reset();
    parks.reset();
    player.reset();
    data.reset();
    Orvane::UserGameData::IsDoubleXPEnable = nullptr;
    Orvane::GameData::Reset();
    engine::Storage::Install(std::move(previous_));
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
    Orvane::OVGameConfig::ClearCaches();
    // The event is global, and handlers left on it would be called by the next test's level-up.
    Orvane::GlobalEvent::OnLevelUp.Clear();
  }

  // Maps a table name to its JSON text. Amounts are written as a unit and a number: {0,100} is
  // plain 100, while {tK,1} is 1000.
  static std::map<std::string, std::string> DefaultTables() {
    std::map<std::string, std::string> t;
    t["OVPortConfig"] = R"([
      {"Level":1,"BoatSpeedLevel":"{0,10}","BoatSpeed":3000,"BoatSizeLevel":"{0,10}","BoatSize":1,"DockLevel":"{0,10}","DockLength":4},
      {"Level":2,"BoatSpeedLevel":"{0,20}","BoatSpeed":2000,"BoatSizeLevel":"{0,20}","BoatSize":2,"DockLevel":"{0,20}","DockLength":5},
      {"Level":3,"BoatSpeedLevel":"{0,30}","BoatSpeed":1000,"BoatSizeLevel":"{0,30}","BoatSize":3,"DockLevel":"{0,30}","DockLength":6}])";
    std::string dock = "[";
    // Twelve dock levels with a ticket price of ten times the level, so level 5 earns 50.
    // RebuildLevel changes from 0 to 1 at level 10, and level 5 is the only row with a
    // RebuildPoint.
    for (int lv = 1; lv <= 12; ++lv) {
      if (lv > 1) dock += ",";
      dock += R"({"Level":)" + std::to_string(lv) + R"(,"BoothSpeedLevel":"{0,10}","BoothSpeed":)" +
              std::to_string(1000) + R"(,"RebuildLevel":)" + std::to_string(lv <= 9 ? 0 : 1) +
              R"(,"TicketLevel":"{0,10}","TicketPrice":"{0,)" + std::to_string(lv * 10) +
              R"(}","RebuildPoint":)" + std::to_string(lv == 5 ? 1 : 0) +
              R"(,"RebuildNeedLevel":2})";
    }
    dock += "]";
    for (int id : Orvane::OVGameConfig::DefaultDockID)
      t["OVDockConfig" + std::to_string(id)] = dock;
    t["OVBoatConfig"] = R"([
      {"BoatID":1,"MaxSeat":6,"NeedParkingSpace":1,"Weight":1},
      {"BoatID":2,"MaxSeat":12,"NeedParkingSpace":3,"Weight":1}])";
    // The first and last levels give one boat the whole weight, and the middle one splits it
    // evenly.
    t["OVBoatWeightConfig"] = R"([
      {"Level":1,"Models":[1,2],"Weight":[1,0]},
      {"Level":2,"Models":[1,2],"Weight":[1,1]},
      {"Level":3,"Models":[1,2],"Weight":[0,1]}])";
    // Only the first park starts unlocked. The second is the only one with ad times, and these add
    // up to 35000, less than its UnlockTime of 60000.
    t["OVParkBaseConfig"] = R"([
      {"ParkID":101001,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":1000,"QueueSpacing":100,"ToTowerTime":1000,"TowerSpacing":100,"SingleSeatCount":1,"PlayTime":[12000,6000],"UnlockGold":"{0,0}","Locked":0,"UnlockLevel":1,"UnlockTime":0,"UnlockAdTime":[]},
      {"ParkID":101002,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":1000,"QueueSpacing":100,"ToTowerTime":1000,"TowerSpacing":100,"SingleSeatCount":1,"PlayTime":[12000,6000],"UnlockGold":"{0,100}","Locked":1,"UnlockLevel":2,"UnlockTime":60000,"UnlockAdTime":[10000,20000,5000]},
      {"ParkID":101003,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":1000,"QueueSpacing":100,"ToTowerTime":1000,"TowerSpacing":100,"SingleSeatCount":1,"PlayTime":[12000,6000],"UnlockGold":"{0,100}","Locked":1,"UnlockLevel":3,"UnlockTime":60000,"UnlockAdTime":[]},
      {"ParkID":101004,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":1000,"QueueSpacing":100,"ToTowerTime":1000,"TowerSpacing":100,"SingleSeatCount":1,"PlayTime":[12000,6000],"UnlockGold":"{0,100}","Locked":1,"UnlockLevel":4,"UnlockTime":60000,"UnlockAdTime":[]}])";
    const std::string park = R"([
      {"Level":1,"TicketLevel":"{0,10}","TicketPrice":"{0,100}","SpeedLevel":"{0,10}","Speed":0,"SeatLevel":"{0,10}","SeatCount":4,"ParkStep":0,"Add":0,"FrequencyLevel":"{0,10}","FreSpeed":0,"TowerVolumeLevel":"{0,10}","TowerVolume":10,"QueueVolumeLevel":"{0,10}","QueueVolume":2},
      {"Level":2,"TicketLevel":"{0,10}","TicketPrice":"{0,200}","SpeedLevel":"{0,10}","Speed":100,"SeatLevel":"{0,10}","SeatCount":5,"ParkStep":0,"Add":10,"FrequencyLevel":"{0,10}","FreSpeed":100,"TowerVolumeLevel":"{0,10}","TowerVolume":20,"QueueVolumeLevel":"{0,10}","QueueVolume":4},
      {"Level":3,"TicketLevel":"{0,10}","TicketPrice":"{0,300}","SpeedLevel":"{0,10}","Speed":200,"SeatLevel":"{0,10}","SeatCount":6,"ParkStep":1,"Add":20,"FrequencyLevel":"{0,10}","FreSpeed":200,"TowerVolumeLevel":"{0,10}","TowerVolume":30,"QueueVolumeLevel":"{0,10}","QueueVolume":6}])";
    for (int id : Orvane::OVGameConfig::DefaultParkID)
      t["OVParkConfig" + std::to_string(id)] = park;
    t["OVParkSenceConfig"] = R"([{"ParkID":101001,"MaxSeat":[5,10]}])";
    t["OVManager103001"] = R"([
      {"ID":1,"BuffType":0,"BuffNum":[0,20],"Model":1,"UpgradeType":0,"Consume":"{0,50}","BuffTime":60000,"LimitBuffTime":50},
      {"ID":2,"BuffType":2,"BuffNum":[0,10],"Model":2,"UpgradeType":1,"Consume":"3","BuffTime":60000,"LimitBuffTime":30}])";
    // An empty array is still a readable table, so these parks have a manager file with no
    // managers in it.
    for (int id : Orvane::OVGameConfig::DefaultParkID) t["OVManager" + std::to_string(id)] = "[]";
    // RewardNum is indexed by the level bought, and its leading 0 stands for no purchase. The two
    // rows of RewardType 1 let a test check a sum: 10 and 15 percent give a factor of 1.25.
    t["Decoration103001"] = R"([
      {"DecorationType":0,"RewardType":0,"RewardNum":[0,10,20],"NeedGold":["{0,10}","{0,20}","{0,30}"],"UnlockLevel":2},
      {"DecorationType":1,"RewardType":1,"RewardNum":[0,10,20],"NeedGold":["{0,10}","{0,20}"],"UnlockLevel":3},
      {"DecorationType":2,"RewardType":1,"RewardNum":[0,15,30],"NeedGold":["{0,10}","{0,20}"],"UnlockLevel":5}])";
    for (int id : Orvane::OVGameConfig::DefaultParkID) {
      t["Decoration" + std::to_string(id)] =
          R"([{"DecorationType":0,"RewardType":2,"RewardNum":[0,3,6],"NeedGold":["{0,10}","{0,20}"],"UnlockLevel":2}])";
    }
    t["OVPlayerConfig"] = R"([
      {"Level":1,"NeedLv":"{0,100}","GoldReward":"{0,50}"},
      {"Level":2,"NeedLv":"{0,200}","GoldReward":"{0,60}"},
      {"Level":3,"NeedLv":"{0,300}","GoldReward":"{0,70}"},
      {"Level":4,"NeedLv":"{0,400}","GoldReward":"{0,80}"},
      {"Level":5,"NeedLv":"{0,500}","GoldReward":"{0,90}"}])";
    t["FlutterPropConfig"] = R"([{"Level":1,"GoldReward":"{0,40}"}])";
    return t;
  }

  // Replaces a table of the same name or adds a new one. Call it before the first Build, since
  // later builds do not write the tables again.
  void SetTable(const std::string& name, const std::string& json) { tables_[name] = json; }

  // Seals the tables into the temporary root and points the lookups at it.
  void WriteTables() {
    for (const auto& [name, text] : tables_) {
      const std::filesystem::path file = root_ / ("ConfigFile/GameConfig/" + name + ".bytes");
      // An output stream creates the file but not its folders.
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary);
      auto bytes = Orvane::Encryption::EncryptString(text);
      // A failed ASSERT returns from this function only, which is why it must return void; the
      // caller carries on.
      ASSERT_TRUE(bytes.has_value());
      out << engine::crypto::Base64Encode(*bytes);
    }
    // Cleared after the files are written, so that the next lookup reads them and not a cached
    // table from an earlier root.
    engine::Resources::Clear();
    engine::Resources::SetRoot(root_.Path());
    Orvane::OVGameConfig::ClearCaches();
  }

  // Tables, records and the simulation in the order the game controller builds them. Building
  // again starts a new process on the same store: records are read afresh.
  void Build(bool withPort = true, bool withParks = true, std::int64_t offlineSeconds = 0) {
    // The old objects go before data, which they refer to. ad and first are not rebuilt, so their
    // clocks and visitors carry over into a second Build.
    port.reset();
    parks.reset();
    player.reset();
    data.reset();
    Orvane::GameData::Reset();
    if (!tablesWritten_) {
      WriteTables();
      tablesWritten_ = true;
    }
    data = std::make_unique<Orvane::EconomyData>();
    // A part that is not asked for stays null, so a test may use parks or port only if it built
    // them.
    if (withParks)
      parks = std::make_unique<Orvane::OVParkManager>(first, *data, &ad, offlineSeconds);
    if (withPort) port = std::make_unique<Orvane::OVPortManager>(first, *data, &ad);
    player = std::make_unique<Orvane::OVPlayer>(*data);
  }

  // Needs a Build first, because data is null until then.
  void SetGold(const std::string& text) {
    data->UserGameData().SetGold(Orvane::NumUtils::Parse(text));
  }
  // Returns the display form, which shortens large amounts: 1000 reads as 1K, not as 1000.
  std::string Gold() {
    return Orvane::NumUtils::SimpleToNormalValue(data->UserGameData().GetGold());
  }

  testing_support::TempDir root_;
  std::map<std::string, std::string> tables_;
  bool tablesWritten_ = false;
  engine::MemoryStore* store = nullptr;
  std::unique_ptr<engine::KeyValueStore> previous_;
  // Declared before the managers that receive its address, so it is destroyed after them.
  Orvane::OVAd ad;
  Orvane::Transporter first{Orvane::OVGameConfig::TimeBetweens};
  std::unique_ptr<Orvane::EconomyData> data;
  std::unique_ptr<Orvane::OVParkManager> parks;
  std::unique_ptr<Orvane::OVPortManager> port;
  std::unique_ptr<Orvane::OVPlayer> player;
  // The subscriptions a test keeps for its whole length.
  engine::Connections kept;
};

}  // namespace economy_test
