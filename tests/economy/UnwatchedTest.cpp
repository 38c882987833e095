#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "economy/Economy.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "support/TestSupport.h"

namespace {

using Orvane::CustomerPtr;
using Orvane::OVGameConfig;

// Everything the economy decides, frame by frame: who arrives where and when (visitors by the
// order they were made), the gold, and how full every line is.
class Trace {
 public:
  explicit Trace(Orvane::Economy& economy) : economy_(economy) {
    for (Orvane::OVDock* dock : economy.Port().Docks()) Watch(*dock);
    Watch(economy.FirstTransporter(), "port", true);
    const auto& parks = economy.Parks().Parks();
    // The last park's transporter has no arrival handler (its visitors leave the game); a
    // listener there would change that.
    for (Orvane::OVPark* park : parks) Watch(*park, park != parks.back());
  }

  void EndFrame(int frame) {
    std::string line = std::to_string(frame) + " " + economy_.Data().UserGameData().GoldText();
    for (Orvane::OVDock* dock : economy_.Port().Docks()) {
      line += " q" + std::to_string(dock->queue.CurVolume());
      if (!dock->queue.Customers.empty()) line += "@" + Time(dock->queue.Customers.front());
    }
    for (Orvane::OVPark* park : economy_.Parks().Parks()) {
      line += " p" + std::to_string(park->Queue().CurVolume()) + "/" +
              std::to_string(park->Tower().CurVolume()) + "/" +
              std::to_string(park->TransporterToNext().customers.size());
    }
    lines.push_back(line);
  }

  std::vector<std::string> lines;

 private:
  static std::string Time(const CustomerPtr& c) {
    return std::to_string(c->CurTime) + ":" + std::to_string(c->MaxTime);
  }
  int Id(const CustomerPtr& c) {
    auto [it, added] = ids_.try_emplace(c.get(), static_cast<int>(ids_.size()));
    // Held, so that no later visitor takes over the address of one who left.
    if (added) seen_.push_back(c);
    return it->second;
  }
  void Watch(Orvane::OVDock& dock) {
    kept_ += dock.StartCreatBoat.Add([this](const Orvane::BoatPtr& boat, int id) {
      for (const CustomerPtr& c : boat->Customers) Id(c);
      lines.push_back("boat " + std::to_string(id));
    });
  }
  void Watch(Orvane::Transporter& t, const std::string& name, bool arrivals) {
    if (arrivals) {
      kept_ += t.OnCustomerIsFinish.Add([this, name](const CustomerPtr& c) {
        lines.push_back("arrive " + name + " " + std::to_string(Id(c)) + " " + Time(c) + " " +
                        std::to_string(c->speedMul));
      });
    }
    kept_ += t.OnKillCustomer.Add([this, name](const CustomerPtr& c) {
      lines.push_back("leave " + name + " " + std::to_string(Id(c)));
    });
  }
  void Watch(Orvane::OVPark& park, bool arrivals) {
    const std::string name = std::to_string(park.ParkID());
    Watch(park.TransporterToNext(), name, arrivals);
    kept_ += park.OnCustomerStartTower.Add([this, name](const CustomerPtr& c) {
      lines.push_back("tower " + name + " " + std::to_string(Id(c)));
    });
    kept_ += park.OnCustomerStartGame.Add([this, name](int seat, const CustomerPtr& c,
                                                       const std::string& gold,
                                                       Orvane::ParkSetting::CreatGoldPosition) {
      lines.push_back("ride " + name + " " + std::to_string(seat) + " " + std::to_string(Id(c)) +
                      " " + gold);
    });
  }

  Orvane::Economy& economy_;
  std::map<const Orvane::OVCustomer*, int> ids_;
  std::vector<CustomerPtr> seen_;
  engine::Connections kept_;
};

// Every dock and park open and upgraded, so that every line is busy.
std::unique_ptr<engine::MemoryStore> BusyRecords() {
  auto store = std::make_unique<engine::MemoryStore>();
  auto previous = engine::Storage::Install(std::move(store));
  Orvane::GameData::Reset();
  {
    Orvane::EconomyData data;
    Orvane::OVManagerData& chain = data.FactoryManagerData();
    chain.ParkCounter = 4;
    chain.SaveData();
    Orvane::OVPortData& port = data.PortManagerData();
    port.PortCounter = 3;
    port.DockLevel = 20;
    port.BoatSpeedLevel = 10;
    port.BoatSizeLevel = 5;
    port.docksLevel = "{102001,8};102002,8};102003,8};";
    port.SaveData();
    for (int id : OVGameConfig::DefaultDockID) {
      Orvane::OVDockData& dock = data.GetDockData(id);
      dock.BoothSpeedLevel = 10;
      dock.RebuildTimes = 10;
      dock.SaveData();
    }
  }
  Orvane::GameData::Reset();
  auto* made =
      static_cast<engine::MemoryStore*>(engine::Storage::Install(std::move(previous)).release());
  made->Commit();
  return std::unique_ptr<engine::MemoryStore>(made);
}

// The speed factor of frame f: long stretches at 1 and at the speed-up, and taps between.
float Factor(int frame) {
  if (frame % 700 > 500) return 1.6f;
  if (frame % 97 < 4) return 1.5f;
  return 1.0f;
}

std::vector<std::string> RunEconomy(bool unwatched, int frames) {
  std::unique_ptr<engine::MemoryStore> records = BusyRecords();
  std::map<std::string, std::string, std::less<>> initial;
  for (const std::string& key : records->Keys()) initial[key] = *records->Get(key);
  auto previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>(initial));
  Orvane::GameData::Reset();
  engine::Random::Seed(3);
  std::vector<std::string> lines;
  {
    Orvane::Economy economy(0);
    if (unwatched) economy.SetUnwatched();
    Trace trace(economy);
    for (int f = 0; f < frames; ++f) {
      economy.Update(0.1f, Factor(f));
      trace.EndFrame(f);
    }
    lines = std::move(trace.lines);
  }
  Orvane::GameData::Reset();
  engine::Storage::Install(std::move(previous));
  return lines;
}

class UnwatchedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
    OVGameConfig::ClearCaches();
  }
};

// Sparing the work only a view would see changes nothing the economy decides: the same
// visitors arrive at the same places in the same frames with the same timers, and the gold and
// the lines are the same frame by frame, through changes of the speed factor.
TEST_F(UnwatchedTest, AnUnwatchedEconomyDecidesExactlyAsAWatchedOne) {
  const std::vector<std::string> watched = RunEconomy(false, 3000);
  const std::vector<std::string> unwatched = RunEconomy(true, 3000);
  ASSERT_GT(watched.size(), 3000u);
  ASSERT_EQ(watched.size(), unwatched.size());
  for (std::size_t i = 0; i < watched.size(); ++i) {
    ASSERT_EQ(watched[i], unwatched[i]) << "at line " << i;
  }
}

}  // namespace
