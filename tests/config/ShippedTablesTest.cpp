// Sweeps every shipped table through the lookups the game uses and checks the invariants the
// economy relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "config/SigninConfigData.h"
#include "config/TaskConfig.h"
#include "data/Encryption.h"
#include "data/NumUtils.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace {

using Orvane::OVGameConfig;

// Each test starts from the shipped resource folder with nothing cached, so a root or table left
// behind by another test in the same process cannot answer its lookups.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
    // Parsed tables are kept apart from the loaded resources, so both have to be dropped.
    OVGameConfig::ClearCaches();
  }
};

// Element 0 repeats level 1; from level 1 on every cost must exceed the one before.
void ExpectRisingCosts(const std::vector<std::string>& costs, const std::string& what) {
  // The trace puts the column's name on each failure below, since the same helper runs for many
  // lists.
  SCOPED_TRACE(what);
  // Elements 0 and 1 are read next, so a shorter list must stop here. The ASSERT leaves only this
  // helper; the calling test goes on with its other lists.
  ASSERT_GE(costs.size(), 2u);
  EXPECT_EQ(costs[0], costs[1]);
  // Level 1 is only parsed, because its neighbour at 0 is its own copy. For costs 10, 10, 25 the
  // first comparison is at k = 2, 25 against 10.
  for (std::size_t k = 1; k < costs.size(); ++k) {
    const Orvane::BigNumber cost = Orvane::NumUtils::Parse(costs[k]);
    // Empty data counts as a cost that did not parse.
    EXPECT_FALSE(cost.GetData().empty()) << "level " << k << ": " << costs[k];
    if (k >= 2) {
      // The result must be exactly 1, so a cost equal to the one before fails as well as a lower
      // one.
      EXPECT_EQ(cost.CompareTo(Orvane::NumUtils::Parse(costs[k - 1])), 1)
          << "level " << k << ": " << costs[k - 1] << " then " << costs[k];
    }
  }
}

// A track's value list must hold a value for every level its cost list reaches.
template <typename T>
void ExpectValuesFor(const std::vector<T>& values, const std::vector<std::string>& costs,
                     const std::string& what) {
  // Spare values are allowed. A cost list of 11 entries reaches level 10, so at least 11 values
  // are needed for index 10 to exist.
  EXPECT_GE(values.size(), costs.size()) << what;
}

// NeedLv is indexed by level and its element 0 is a copy of level 1, so the top level is one less
// than the size: 51 entries give level 50.
int MaxPlayerLevel() {
  return static_cast<int>(OVGameConfig::GetOVPlayerLevelConfig().NeedLv.size()) - 1;
}

TEST_F(ShippedTables, PortBoatsAndWeights) {
  const Orvane::OVPorkLevels& port = OVGameConfig::GetOVPorkLevelConfig();
  ExpectRisingCosts(port.BoatSpeedLevel, "BoatSpeedLevel");
  ExpectRisingCosts(port.BoatSizeLevel, "BoatSizeLevel");
  ExpectRisingCosts(port.DockLevel, "DockLevel");
  ExpectValuesFor(port.BoatSpeed, port.BoatSpeedLevel, "BoatSpeed");
  ExpectValuesFor(port.BoatSize, port.BoatSizeLevel, "BoatSize");
  ExpectValuesFor(port.DockLength, port.DockLevel, "DockLength");
  for (int interval : port.BoatSpeed) EXPECT_GT(interval, 0);
  // Dock level 1 is the first dock at length 4; growing it to 8, opening the second, growing
  // it to 8 and opening the third takes 12 more levels.
  EXPECT_GE(port.DockLevel.size() - 1, 13u);

  const Orvane::OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  // The boat list as a whole must offer both a one-space boat and a larger one; the two flags
  // gather that over the rows.
  bool small = false, big = false;
  for (const auto& boat : boats.Rows()) {
    EXPECT_GT(boat.MaxSeat, 0);
    small |= boat.NeedParkingSpace == 1;
    big |= boat.NeedParkingSpace >= 2;
  }
  EXPECT_TRUE(small && big);

  // Starts at 1 because index 0 is only the copy of level 1. Each boat-size level that can be
  // bought must have its own weight row.
  for (int level = 1; level < static_cast<int>(port.BoatSizeLevel.size()); ++level) {
    SCOPED_TRACE(level);
    const Orvane::OVBoatWeightConfig& row = OVGameConfig::GetOVBoatWeightConfig(level);
    // Models and Weight are parallel lists read with one index, so a difference in length ends the
    // test before the loop.
    ASSERT_EQ(row.Models.size(), row.Weight.size());
    // Sums the weights of one-space models only. Models taking 1, 2 and 1 spaces with weights 30,
    // 50 and 0 give 30, which passes; weights 0, 80 and 0 give 0 and fail although the row itself
    // is not empty.
    int smallWeight = 0;
    for (std::size_t i = 0; i < row.Models.size(); ++i) {
      const Orvane::OVBoatConfig* model = boats.Find(row.Models[i]);
      // The pointer is dereferenced below, so an unknown model has to end the test here.
      ASSERT_NE(model, nullptr) << "model " << row.Models[i];
      EXPECT_GE(row.Weight[i], 0);
      if (model->NeedParkingSpace == 1) smallWeight += row.Weight[i];
    }
    // Docks shorter than 5 only take one-space boats.
    EXPECT_GT(smallWeight, 0);
  }
}

TEST_F(ShippedTables, DocksAndRebuilds) {
  const int maxPlayer = MaxPlayerLevel();
  for (int dockID : OVGameConfig::DefaultDockID) {
    SCOPED_TRACE(dockID);
    const Orvane::OVDockLevels& dock = OVGameConfig::GetOVDockLevelConfig(dockID);
    ExpectRisingCosts(dock.BoothSpeedLevel, "BoothSpeedLevel");
    ExpectRisingCosts(dock.TicketLevel, "TicketLevel");
    ExpectValuesFor(dock.BoothSpeed, dock.BoothSpeedLevel, "BoothSpeed");
    // RebuildLevel is indexed by booth level, while RebuildPoint and RebuildNeedLevel are indexed
    // by ticket level. Each is measured against its own cost list, and the two sides meet only in
    // the count of rebuilds further down.
    ExpectValuesFor(dock.RebuildLevel, dock.BoothSpeedLevel, "RebuildLevel");
    ExpectValuesFor(dock.TicketPrice, dock.TicketLevel, "TicketPrice");
    ExpectValuesFor(dock.RebuildPoint, dock.TicketLevel, "RebuildPoint");
    ExpectValuesFor(dock.RebuildNeedLevel, dock.TicketLevel, "RebuildNeedLevel");
    for (int time : dock.BoothSpeed) EXPECT_GT(time, 0);

    // Rebuild r lifts the booth to the first level that needs r + 1 rebuilds: the needed
    // count starts at 0 and rises one at a time.
    ASSERT_EQ(dock.RebuildLevel[0], 0);
    // Needed counts of 0, 0, 0, 1, 1, 2 pass. Counts of 0, 0, 2 fail at booth level 2, because one
    // rebuild would be skipped.
    for (std::size_t k = 1; k < dock.RebuildLevel.size(); ++k) {
      const int step = dock.RebuildLevel[k] - dock.RebuildLevel[k - 1];
      EXPECT_TRUE(step == 0 || step == 1) << "booth level " << k;
    }
    // Level 1 (and its copy at 0) is never a rebuild point, or it would count twice.
    EXPECT_NE(dock.RebuildPoint[1], 1);
    // Holds the ticket levels marked as rebuild points in rising order, so points[r] belongs to
    // rebuild r + 1.
    std::vector<std::size_t> points;
    // Stops one short of the last level, which is checked on its own below. With 6 entries k runs
    // from 1 to 4.
    for (std::size_t k = 1; k + 1 < dock.TicketLevel.size(); ++k) {
      if (dock.RebuildPoint[k] == 1) points.push_back(k);
    }
    EXPECT_NE(dock.RebuildPoint[dock.TicketLevel.size() - 1], 1) << "the last level";
    const int rebuilds = *std::max_element(dock.RebuildLevel.begin(), dock.RebuildLevel.end());
    // Points and rebuilds must match one to one. If the booth list tops out at 3, exactly three
    // ticket levels are marked: with fewer, the highest booth levels could not be reached, and
    // with more, a rebuild would have no booth level to open.
    EXPECT_EQ(static_cast<int>(points.size()), rebuilds);
    for (std::size_t r = 0; r < points.size(); ++r) {
      const int need = dock.RebuildNeedLevel[points[r]];
      EXPECT_GE(need, 1);
      // A player level above the table's last one could never be reached, which would block this
      // rebuild and those after it.
      EXPECT_LE(need, maxPlayer) << "rebuild " << r + 1;
      // Later rebuilds may ask for the same player level as the one before, but not a lower one.
      if (r > 0) {
        EXPECT_GE(need, dock.RebuildNeedLevel[points[r - 1]]);
      }
    }
  }
}

TEST_F(ShippedTables, Parks) {
  const int maxPlayer = MaxPlayerLevel();
  // Carries the unlock level from park to park, so the parks must unlock in the order of
  // DefaultParkID. Two parks may share a level.
  int previousUnlock = 0;
  for (std::size_t i = 0; i < OVGameConfig::DefaultParkID.size(); ++i) {
    const int parkID = OVGameConfig::DefaultParkID[i];
    SCOPED_TRACE(parkID);
    // The lookup by position must agree with the order of the ID list.
    EXPECT_EQ(OVGameConfig::GetParkIDByIndex(static_cast<int>(i)), parkID);
    const Orvane::OVParkBaseConfig& base = OVGameConfig::GetParkConfig(parkID);
    EXPECT_GE(base.UnlockLevel, previousUnlock);
    EXPECT_LE(base.UnlockLevel, maxPlayer);
    previousUnlock = base.UnlockLevel;
    EXPECT_FALSE(Orvane::NumUtils::Parse(base.UnlockGold).GetData().empty());

    const Orvane::OVParkLevels& park = OVGameConfig::GetOVParkLevelConfig(parkID);
    ExpectRisingCosts(park.TicketLevel, "TicketLevel");
    ExpectRisingCosts(park.SpeedLevel, "SpeedLevel");
    ExpectRisingCosts(park.SeatLevel, "SeatLevel");
    ExpectRisingCosts(park.FrequencyLevel, "FrequencyLevel");
    ExpectRisingCosts(park.TowerVolumeLevel, "TowerVolumeLevel");
    ExpectRisingCosts(park.QueueVolumeLevel, "QueueVolumeLevel");
    ExpectValuesFor(park.TicketPrice, park.TicketLevel, "TicketPrice");
    ExpectValuesFor(park.Speed, park.SpeedLevel, "Speed");
    // The seat level picks from three lists at once, SeatCount, ParkStep and Add, so all three are
    // measured against the same cost list.
    ExpectValuesFor(park.SeatCount, park.SeatLevel, "SeatCount");
    ExpectValuesFor(park.ParkStep, park.SeatLevel, "ParkStep");
    ExpectValuesFor(park.Add, park.SeatLevel, "Add");
    ExpectValuesFor(park.FreSpeed, park.FrequencyLevel, "FreSpeed");
    ExpectValuesFor(park.TowerVolume, park.TowerVolumeLevel, "TowerVolume");
    ExpectValuesFor(park.QueueVolume, park.QueueVolumeLevel, "QueueVolume");
    // Index 0 is included here, so the copy of level 1 has to hold usable values too.
    for (std::size_t k = 0; k < park.SeatLevel.size(); ++k) {
      EXPECT_GT(park.SeatCount[k], 0);
      EXPECT_GE(park.ParkStep[k], 0);
      // ParkStep is an index into PlayTime: with 3 play times only steps 0 to 2 pass. A negative
      // step becomes a huge number in the cast and fails here as well.
      EXPECT_LT(static_cast<std::size_t>(park.ParkStep[k]), base.PlayTime.size())
          << "seat level " << k << " has no PlayTime";
      // The scene stage the seat count selects is the stage the table names.
      EXPECT_EQ(OVGameConfig::GetParkSceneIndex(parkID, park.SeatCount[k]), park.ParkStep[k])
          << "seat level " << k;
    }
    for (int time : base.PlayTime) EXPECT_GT(time, 0);
  }
}

TEST_F(ShippedTables, EveryPlaceHasManagersAndDecorations) {
  // The port comes first and the parks follow; the port's managers are left out of the comparison
  // of IDs between parks.
  std::vector<int> places{OVGameConfig::DefaultPortID};
  places.insert(places.end(), OVGameConfig::DefaultParkID.begin(),
                OVGameConfig::DefaultParkID.end());
  // Filled from the first park and then used as the reference for the others. Vectors are
  // compared, so the order of the rows counts as well as the IDs.
  std::vector<int> parkManagerIDs;
  for (int place : places) {
    SCOPED_TRACE(place);
    const auto& managers = OVGameConfig::GetOVManagerConfig(place);
    ASSERT_FALSE(managers.empty());
    std::vector<int> ids;
    for (const Orvane::OVManagerConfig& m : managers) {
      ids.push_back(m.ID);
      EXPECT_GE(m.BuffType, 0);
      EXPECT_LE(m.BuffType, 2);
      ASSERT_GE(m.BuffNum.size(), 2u);
      // Entry 0 is a buff of zero, and the size check above makes sure at least one more entry
      // follows it.
      EXPECT_EQ(m.BuffNum[0], 0);
      // UpgradeType decides how Consume is written: for 0 it is big-number text, otherwise a plain
      // integer. std::stoi throws on text that does not start with a number, which also fails the
      // test.
      if (m.UpgradeType == 0) {
        EXPECT_FALSE(Orvane::NumUtils::Parse(m.Consume).GetData().empty()) << m.Consume;
      } else {
        EXPECT_GT(std::stoi(m.Consume), 0);
      }
      EXPECT_GT(m.BuffTime, 0);
      // Boat and manager models are both found by id in one model folder.
      EXPECT_EQ(OVGameConfig::GetOVBoatConfigs().Find(m.Model), nullptr) << "model " << m.Model;
    }
    if (place != OVGameConfig::DefaultPortID) {
      // The first park is compared with itself and passes; the check starts to bite from the
      // second park on.
      if (parkManagerIDs.empty()) parkManagerIDs = ids;
      EXPECT_EQ(ids, parkManagerIDs);
    }

    const auto& decorations = OVGameConfig::GetOVDecorationConfig(place);
    EXPECT_EQ(decorations.size(), 4u);
    for (const Orvane::OVDecorationConfig& d : decorations) {
      SCOPED_TRACE(d.DecorationType);
      EXPECT_GE(d.RewardType, 0);
      EXPECT_LE(d.RewardType, 3);
      ASSERT_GE(d.NeedGold.size(), 2u);
      // RewardNum may be longer than NeedGold but not shorter, so each cost has a reward at its
      // index.
      EXPECT_GE(d.RewardNum.size(), d.NeedGold.size());
      // Unlike the upgrade cost lists, entry 0 is no copy here: entry 1 must already cost more
      // than entry 0.
      for (std::size_t k = 1; k < d.NeedGold.size(); ++k) {
        EXPECT_EQ(Orvane::NumUtils::Parse(d.NeedGold[k])
                      .CompareTo(Orvane::NumUtils::Parse(d.NeedGold[k - 1])),
                  1);
      }
      EXPECT_LE(d.UnlockLevel, MaxPlayerLevel());
    }
  }
}

TEST_F(ShippedTables, PlayerLevelsAndFloatingProp) {
  const Orvane::OVPlayerLevels& player = OVGameConfig::GetOVPlayerLevelConfig();
  // NeedLv follows the same layout as the upgrade costs, with level 1 repeated at 0, which is what
  // MaxPlayerLevel relies on.
  ExpectRisingCosts(player.NeedLv, "NeedLv");
  ExpectValuesFor(player.GoldReward, player.NeedLv, "GoldReward");
  // Every level the player can stand on (including the last) has a floating-prop reward.
  EXPECT_GE(OVGameConfig::GetOVManagerConfig().GoldReward.size(), player.NeedLv.size());
}

TEST_F(ShippedTables, WheelSignInAndTasks) {
  const auto& wheel = OVGameConfig::GetRotaryTableConfig();
  EXPECT_EQ(wheel.size(), 6u);
  for (const Orvane::RotaryTableConfig& prize : wheel) {
    EXPECT_GE(prize.RewardType, 0);
    EXPECT_LE(prize.RewardType, 3);
    // A prize must have a weight above zero, whereas a boat model's weight may be zero.
    EXPECT_GT(prize.Weight, 0);
    // The wheel's reward is plain integer text, not a big number, so it has to be readable by
    // std::stoi.
    EXPECT_GT(std::stoi(prize.GoldReward), 0);
  }

  const std::set<std::string> rewards{"gold", "diamond", "worker"};
  const auto days =
      Orvane::ReadConfigTable<Orvane::SigninConfigData>("ConfigFile/GameConfig/SigninConfig");
  ASSERT_EQ(days.size(), 7u);
  for (std::size_t d = 0; d < days.size(); ++d) {
    // Day counts from 0 and must equal the row's position, so the seven rows run from 0 to 6 in
    // order.
    EXPECT_EQ(days[d].Day, static_cast<int>(d));
    EXPECT_EQ(rewards.count(days[d].RewardType), 1u);
  }

  // A task type outside this set fails, so a new type in a table has to be added here too.
  const std::set<std::string> taskTypes{
      "empty",       "raftCounter", "targetGroup",  "targetLevel",  "targetCha", "targetAdTimes",
      "goldCounter", "adBoxTimes",  "freeBoxTimes", "speedAdTimes", "finishBoat"};
  const auto groups =
      Orvane::ReadConfigTable<Orvane::TaskGroupConfig>("ConfigFile/Task/TaskGroupConfig");
  ASSERT_FALSE(groups.empty());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(rewards.count(groups[g].RewardType), 1u);
    // A worker reward is one worker whatever the amount; the table says one.
    if (groups[g].RewardType == "worker") {
      EXPECT_EQ(groups[g].RewardNum, 1);
    }
    // Task files are numbered from 1 while group rows count from 0: row 0 reads TaskConfig1.
    // Adding a group therefore needs a task table with the next number.
    const auto tasks = Orvane::ReadConfigTable<Orvane::TaskConfig>("ConfigFile/Task/TaskConfig" +
                                                                   std::to_string(g + 1));
    ASSERT_FALSE(tasks.empty());
    for (std::size_t t = 0; t < tasks.size(); ++t) {
      // Task IDs start at 1 and follow the row order without gaps, so row 0 holds ID 1.
      EXPECT_EQ(tasks[t].TaskID, static_cast<int>(t + 1));
      EXPECT_EQ(taskTypes.count(tasks[t].TaskType), 1u) << tasks[t].TaskType;
      EXPECT_EQ(rewards.count(tasks[t].RewardType), 1u);
    }
  }
}

// Reads in binary mode so that no line ending is changed before the comparison. A file that cannot
// be opened gives an empty string rather than an error.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Works on the files directly, without the fixture or the config lookups. The comparison is byte
// for byte, so even a change of spacing in a source fails until the table is sealed again.
TEST(ShippedTableFiles, EverySealedTableDeciphersToItsSource) {
  const std::filesystem::path sources = HL_TABLE_SOURCES;
  int count = 0;
  for (const char* folder : {"GameConfig", "Task"}) {
    for (const auto& entry : std::filesystem::directory_iterator(sources / folder)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      // The sealed file keeps the folder and the base name: GameConfig/OVPlayerConfig.json is
      // looked up as ConfigFile/GameConfig/OVPlayerConfig.bytes.
      const std::filesystem::path sealed = testing_support::ResourceDir() / "ConfigFile" / folder /
                                           entry.path().stem().concat(".bytes");
      ASSERT_TRUE(std::filesystem::exists(sealed));
      const auto text = Orvane::Encryption::DecryptString(ReadText(sealed));
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, ReadText(entry.path()));
      ++count;
    }
  }
  // Without a minimum count, empty source folders would pass with nothing compared.
  EXPECT_GE(count, 30);
}

}  // namespace
