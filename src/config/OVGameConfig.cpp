/*
 * Loads the balancing tables on demand and answers lookups from one shared Caches object. A getter
 * builds the resource path, reads the table if its slot is still unset, and returns a reference
 * into the cache. Tables by level go through ReadLevels, which turns rows into lists, while tables
 * by key go through ReadKeyed. The lookups can come in any order, since each loads what it needs.
 * TableLoads wraps them as callbacks for checking, and ClearCaches drops the loaded data. The name
 * helpers and ParkSettings work without the cache.
 */
#include "config/OVGameConfig.h"

#include <memory>
#include <unordered_map>

#include "data/Utils.h"
#include "fmt/format.h"

namespace Orvane {
namespace {

std::string ResourcePath(std::string_view table) {
  return std::string(OVGameConfig::ConfigFileFloder) + std::string(table);
}

// Tables kept per dock, park or place carry the id at the end of the name: "OVDockConfig" with
// 102001 gives "ConfigFile/GameConfig/OVDockConfig102001".
std::string ResourcePath(std::string_view table, int id) {
  return ResourcePath(table) + std::to_string(id);
}

// Every cache of the lookups; one instance for the run, dropped only by ClearCaches.
struct Caches {
  std::unique_ptr<OVPorkLevels> port;
  // Keyed by dock id. Adding an entry to an unordered_map does not move the others, so references
  // returned earlier survive later loads.
  std::unordered_map<int, OVDockLevels> docks;
  std::unique_ptr<OVBoatConfigs> boats;
  std::unique_ptr<KeyedRows<int, OVBoatWeightConfig>> boatWeights;
  // Here an empty container, not a null pointer, marks the table as not yet read; parkIDs works
  // the same way.
  KeyedRows<int, OVParkBaseConfig> parkBase;
  std::vector<int> parkIDs;
  std::unordered_map<int, OVParkLevels> parks;
  std::unique_ptr<KeyedRows<int, OVParkSenceConfig>> parkScenes;
  std::unordered_map<int, KeyedRows<int, OVManagerConfig>> managers;
  std::unique_ptr<OVAdLevels> OVAdLevelConfig;
  std::unique_ptr<OVPlayerLevels> player;
  std::unordered_map<int, KeyedRows<OVGameConfig::DecorationType, OVDecorationConfig>> decorations;
  std::unique_ptr<KeyedRows<int, RotaryTableConfig>> rotary;
};

Caches& Cache() {
  static Caches caches;
  return caches;
}

template <typename Levels, typename Row>
Levels ReadLevels(const std::string& path) {
  std::vector<Row> rows = ReadConfigTable<Row>(path);
  // Checked before the conversion, so every levels object is built from at least one row.
  // ReadKeyed has no such check; an empty keyed table shows up only when a lookup finds no row.
  if (rows.empty()) FailTable(path, "has no rows");
  return LoadDataListToClass<Levels>(rows);
}

template <typename Key, typename Row, typename KeyOf>
KeyedRows<Key, Row> ReadKeyed(const std::string& path, KeyOf keyOf) {
  return KeyedRows<Key, Row>(ReadConfigTable<Row>(path), path, keyOf);
}

const KeyedRows<int, OVParkBaseConfig>& ParkBase() {
  auto& cache = Cache().parkBase;
  if (cache.empty()) {
    cache = ReadKeyed<int, OVParkBaseConfig>(ResourcePath("OVParkBaseConfig"),
                                             [](const OVParkBaseConfig& r) { return r.ParkID; });
  }
  return cache;
}

}  // namespace

const std::map<int, ParkSetting>& OVGameConfig::ParkSettings() {
  using P = ParkSetting::CreatGoldPosition;
  // The values fill ParkSetting by position, so reordering its members would change their meaning.
  // Park 101001 is the one that sets onCar and hideSeat.
  static const std::map<int, ParkSetting> settings{
      {101001, {false, P::onCar, true}},
      {101002, {true, P::finishTower, false}},
      {101003, {true, P::finishTower, false}},
  };
  return settings;
}

std::vector<std::string> OVGameConfig::ReadNameString(std::string_view point) {
  return Utils::SplitNumStringToStringArray(point, nameStyle);
}

std::vector<int> OVGameConfig::ReadNameInt(int name) {
  return Utils::SplitNumStringToIntArray(std::to_string(name), nameStyle);
}

// The width is a minimum: 7 becomes "007", but 1000 keeps four digits. Only 0 to 999 fits the
// second width of nameStyle that ReadNameString cuts by.
std::string OVGameConfig::WritePointName(std::string_view type, int num) {
  return fmt::format("{}{:03d}", type, num);
}

std::string OVGameConfig::MidStrEx(std::string_view source, std::string_view start,
                                   std::string_view end) {
  // An empty marker would match at once, so it is treated as missing.
  if (start.empty() || end.empty()) return {};
  const std::size_t from = source.find(start);
  if (from == std::string_view::npos) return {};
  const std::size_t begin = from + start.size();
  // Searching from behind the start marker lets both markers be the same text: "|x|" with "|"
  // twice gives "x".
  const std::size_t to = source.find(end, begin);
  if (to == std::string_view::npos) return {};
  return std::string(source.substr(begin, to - begin));
}

const OVPorkLevels& OVGameConfig::GetOVPorkLevelConfig() {
  auto& cache = Cache().port;
  if (!cache) {
    cache = std::make_unique<OVPorkLevels>(
        ReadLevels<OVPorkLevels, OVPortConfig>(ResourcePath("OVPortConfig")));
  }
  return *cache;
}

const OVDockLevels& OVGameConfig::GetOVDockLevelConfig(int dockID) {
  auto& cache = Cache().docks;
  auto it = cache.find(dockID);
  if (it == cache.end()) {
    // The table is read while the arguments are evaluated, so a read that throws leaves no entry
    // and the next call tries again.
    it = cache
             .emplace(dockID,
                      ReadLevels<OVDockLevels, OVDockConfig>(ResourcePath("OVDockConfig", dockID)))
             .first;
  }
  return it->second;
}

const OVBoatConfigs& OVGameConfig::GetOVBoatConfigs() {
  auto& cache = Cache().boats;
  if (!cache) {
    const std::string path = ResourcePath("OVBoatConfig");
    std::vector<OVBoatConfig> rows = ReadConfigTable<OVBoatConfig>(path);
    if (rows.empty()) FailTable(path, "has no rows");
    cache = std::make_unique<OVBoatConfigs>(std::move(rows), path);
  }
  return *cache;
}

const OVBoatWeightConfig& OVGameConfig::GetOVBoatWeightConfig(int level) {
  auto& cache = Cache().boatWeights;
  // Built on every call, because the error for a missing level below needs it even when the table
  // is already cached.
  const std::string path = ResourcePath("OVBoatWeightConfig");
  if (!cache) {
    cache = std::make_unique<KeyedRows<int, OVBoatWeightConfig>>(ReadKeyed<int, OVBoatWeightConfig>(
        path, [](const OVBoatWeightConfig& r) { return r.Level; }));
    // RandomBoat uses a position in Weight to index Models, so the two lists must have equal
    // length. The index is raised before the test, so the first row is reported as row 1.
    std::size_t index = 0;
    for (const OVBoatWeightConfig& row : *cache) {
      ++index;
      if (row.Models.size() != row.Weight.size()) {
        FailTable(path, fmt::format("row {}: Models and Weight differ in length", index));
      }
    }
  }
  const OVBoatWeightConfig* row = cache->Find(level);
  if (!row) FailTable(path, fmt::format("has no row for boat-size level {}", level));
  return *row;
}

const OVParkBaseConfig& OVGameConfig::GetParkConfig(int facID) {
  const OVParkBaseConfig* row = ParkBase().Find(facID);
  if (!row) FailTable(ResourcePath("OVParkBaseConfig"), fmt::format("has no park {}", facID));
  return *row;
}

int OVGameConfig::GetParkIDByIndex(int index) {
  auto& ids = Cache().parkIDs;
  if (ids.empty()) {
    // Copies the ids in file order, so index 0 is the first row of the base table, whatever its
    // id.
    for (const OVParkBaseConfig& row : ParkBase()) ids.push_back(row.ParkID);
  }
  if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
    FailTable(ResourcePath("OVParkBaseConfig"), fmt::format("has no park at index {}", index));
  }
  return ids[static_cast<std::size_t>(index)];
}

const OVParkBaseConfig& OVGameConfig::GetParkConfigByIndex(int index) {
  return GetParkConfig(GetParkIDByIndex(index));
}

const OVParkLevels& OVGameConfig::GetOVParkLevelConfig(int parkID) {
  auto& cache = Cache().parks;
  auto it = cache.find(parkID);
  if (it == cache.end()) {
    it = cache
             .emplace(parkID,
                      ReadLevels<OVParkLevels, OVParkConfig>(ResourcePath("OVParkConfig", parkID)))
             .first;
  }
  return it->second;
}

int OVGameConfig::GetParkSceneIndex(int parkID, int curSeat) {
  auto& cache = Cache().parkScenes;
  const std::string path = ResourcePath("OVParkSenceConfig");
  if (!cache) {
    cache = std::make_unique<KeyedRows<int, OVParkSenceConfig>>(ReadKeyed<int, OVParkSenceConfig>(
        path, [](const OVParkSenceConfig& r) { return r.ParkID; }));
  }
  const OVParkSenceConfig* row = cache->Find(parkID);
  if (!row) FailTable(path, fmt::format("has no park {}", parkID));
  const std::vector<int>& bounds = row->MaxSeat;
  // Without this return, size() - 1 would wrap around for an empty list.
  if (bounds.empty()) return 0;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    // A seat count equal to a bound already belongs to the next stage. With bounds 10, 20, 30,
    // seat 9 gives 0, seat 10 gives 1, and seat 30 falls through to the last index, 2.
    if (curSeat < bounds[i]) return static_cast<int>(i);
  }
  return static_cast<int>(bounds.size() - 1);
}

const KeyedRows<int, OVManagerConfig>& OVGameConfig::GetOVManagerConfig(int id) {
  auto& cache = Cache().managers;
  auto it = cache.find(id);
  if (it == cache.end()) {
    it = cache
             .emplace(
                 id, ReadKeyed<int, OVManagerConfig>(ResourcePath("OVManager", id),
                                                     [](const OVManagerConfig& r) { return r.ID; }))
             .first;
  }
  return it->second;
}

// Shares only its name with the overload above: without an id it reads FlutterPropConfig and
// returns lists by level, not managers by ID.
const OVAdLevels& OVGameConfig::GetOVManagerConfig() {
  auto& cache = Cache().OVAdLevelConfig;
  if (!cache) {
    cache = std::make_unique<OVAdLevels>(
        ReadLevels<OVAdLevels, OVAdConfig>(ResourcePath("FlutterPropConfig")));
  }
  return *cache;
}

const OVPlayerLevels& OVGameConfig::GetOVPlayerLevelConfig() {
  auto& cache = Cache().player;
  if (!cache) {
    cache = std::make_unique<OVPlayerLevels>(
        ReadLevels<OVPlayerLevels, OVPlayerConfig>(ResourcePath("OVPlayerConfig")));
  }
  return *cache;
}

const KeyedRows<OVGameConfig::DecorationType, OVDecorationConfig>&
OVGameConfig::GetOVDecorationConfig(int id) {
  auto& cache = Cache().decorations;
  auto it = cache.find(id);
  if (it == cache.end()) {
    it = cache
             .emplace(id, ReadKeyed<DecorationType, OVDecorationConfig>(
                              ResourcePath("Decoration", id),
                              [](const OVDecorationConfig& r) {
                                // The cast does no range check, so a number outside the named
                                // enumerators is still stored as a key.
                                return static_cast<DecorationType>(r.DecorationType);
                              }))
             .first;
  }
  return it->second;
}

const KeyedRows<int, RotaryTableConfig>& OVGameConfig::GetRotaryTableConfig() {
  auto& cache = Cache().rotary;
  if (!cache) {
    cache = std::make_unique<KeyedRows<int, RotaryTableConfig>>(ReadKeyed<int, RotaryTableConfig>(
        ResourcePath("RotaryTableConfig"), [](const RotaryTableConfig& r) { return r.ID; }));
  }
  return *cache;
}

// Building the list reads nothing; each table is read when its callback runs. A caller can
// therefore catch the error of one callback and still run the rest.
std::vector<std::function<void()>> OVGameConfig::TableLoads() {
  std::vector<std::function<void()>> loads;
  loads.emplace_back([] {
    // The loop starts at 1 because element 0 only repeats level 1: three levels make a list of
    // four, and rows 1, 2 and 3 are asked for.
    const OVPorkLevels& port = GetOVPorkLevelConfig();
    // A dock asks for the weight row of the port's boat-size level.
    for (std::size_t level = 1; level < port.BoatSizeLevel.size(); ++level)
      GetOVBoatWeightConfig(static_cast<int>(level));
  });
  // A separate callback, so the weight table is still tried when the port table fails to load.
  loads.emplace_back([] { GetOVBoatWeightConfig(1); });
  loads.emplace_back([] { GetOVBoatConfigs(); });
  // Captured by value because the callbacks run after the loop variable is gone.
  for (int dock : DefaultDockID) loads.emplace_back([dock] { GetOVDockLevelConfig(dock); });
  for (int park : DefaultParkID) {
    loads.emplace_back([park] { GetParkConfig(park); });
    loads.emplace_back([park] { GetOVParkLevelConfig(park); });
    // The seat count does not matter here; the call is made to load the scene table and find the
    // park's row.
    loads.emplace_back([park] { GetParkSceneIndex(park, 0); });
  }
  // Requires at least as many base rows as there are default parks, here four, but does not
  // compare their ids.
  for (std::size_t index = 0; index < DefaultParkID.size(); ++index)
    loads.emplace_back([index] { GetParkIDByIndex(static_cast<int>(index)); });
  // The braces make a list holding one id; parentheses would create that many zero elements.
  std::vector<int> places{DefaultPortID};
  places.insert(places.end(), DefaultParkID.begin(), DefaultParkID.end());
  for (int place : places) {
    loads.emplace_back([place] { GetOVManagerConfig(place); });
    loads.emplace_back([place] { GetOVDecorationConfig(place); });
  }
  loads.emplace_back([] { GetOVManagerConfig(); });
  loads.emplace_back([] { GetOVPlayerLevelConfig(); });
  loads.emplace_back([] { GetRotaryTableConfig(); });
  return loads;
}

// Every table reference handed out before this call dangles afterwards, including rows obtained
// through OVBoatConfigs. Fetch them again.
void OVGameConfig::ClearCaches() { Cache() = Caches{}; }

}  // namespace Orvane
