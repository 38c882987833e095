#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/OVBoatConfig.h"
#include "config/OVBoatConfigs.h"
#include "config/OVDecorationConfig.h"
#include "config/OVDockConfig.h"
#include "config/OVManagerConfig.h"
#include "config/OVParkBaseConfig.h"
#include "config/OVParkConfig.h"
#include "config/OVPlayerConfig.h"
#include "config/OVPortConfig.h"
#include "config/RotaryTableConfig.h"
#include "config/TableReader.h"

namespace Orvane {

// How one park's ride behaves, beyond its tables.
struct ParkSetting {
  enum class CreatGoldPosition { finishTower = 0, onCar = 1 };

  bool NeedReachGamePoint = false;  // a visitor boards only after reaching the tower's front
  CreatGoldPosition creatGoldPosition = CreatGoldPosition::finishTower;
  bool hideSeat = false;
};

// The game's fixed constants, shared enumerations and every balancing-table lookup. Each table
// is read and deciphered on its first lookup and kept for the rest of the run. A table that
// cannot be read, or a lookup for a key the table does not hold, throws ConfigError.
class OVGameConfig {
 public:
  static constexpr std::string_view ConfigFileFloder = "ConfigFile/GameConfig/";
  static constexpr std::array<int, 2> nameStyle{3, 3};
  static constexpr int TimeBetweens = 15000;
  static constexpr float BaseTimeStep = 0.1f;
  static constexpr float BaseTimeUnit = 0.001f;
  static constexpr int DefaultPortID = 103001;
  static constexpr std::array<int, 3> DefaultDockID{102001, 102002, 102003};
  static constexpr std::array<int, 4> DefaultParkID{101001, 101002, 101003, 101004};
  static constexpr std::string_view STARTGOLD = "{0,500}";
  static constexpr int INITDOCKCOUNT = 4;
  static constexpr int DOCKMAXPARKINGSPACE = 8;
  static constexpr int OVERBOARDTIME = 3;
  static constexpr int PerDockTime = 1000;
  static constexpr int DOCKQUEUESTEP = 250;
  static constexpr int BOATTODOCKTIME = 50;
  static constexpr int DockMaxTime = 8000;
  static constexpr int AdRightPopupTime = 30;
  static constexpr int AdFlutterPopupTime = 30;

  enum class SceneObjType { park = 101, dock = 102 };
  enum class RewardType { frequency = 0, ticketValue = 1, queueVolume = 2, speed = 3 };
  enum class DecorationType { balloon = 0, icecreamCar = 1, autoSaleBox = 2, hotballoon = 3 };
  enum class RotaryTableType { gold = 0, diamond = 1, speedUpbuff = 2, timebuff = 3 };
  enum class UpgradePointType {
    parkTicketLevel = 0,
    parkSpeedLevel = 1,
    parkSeatLevel = 2,
    portBoatSpeedLevel = 3,
    portBoatSizeLevel = 4,
    portDockLevel = 5,
    parkFrequencyLevel = 6,
    parkTowerVolumeLevel = 7,
    parkQueueVolumeLevel = 8,
    dockBoothSpeedLevel = 9,
    dockTicketLevel = 10,
  };
  enum class RoleExpressionType { nil = 0, Praise = 1, Laugh = 2, Emesia = 3, Giddy = 4, Rage = 5 };
  enum class RoleMoveType {
    nil = 0,
    QueueUp = 1,
    Move = 2,
    AddMove = 3,
    InThePlay = 4,
    InThePlayEnd = 5,
    Watch = 6,
  };
  enum class NewHandType {
    ClickAddSpeed1 = 1,
    RightSlide = 2,
    ClickAddSpeed2 = 3,
    LeftSlide = 4,
    UpDock = 5,
    complete = 6,
  };

  // Parks 101001 to 101003; park 101004 has no entry.
  static const std::map<int, ParkSetting>& ParkSettings();

  static int DockCurrenMaxQueueNum(int dockLength) { return dockLength * 4; }
  static int DockCurrenMaxPassTime(int dockLength) { return dockLength * 1000; }

  // "101001" → {"101", "001"}: cuts a numeric text into the widths of nameStyle.
  static std::vector<std::string> ReadNameString(std::string_view point);
  // 101001 → {101, 1}.
  static std::vector<int> ReadNameInt(int name);
  // ("102", 1) → "102001".
  static std::string WritePointName(std::string_view type, int num);
  // The text between the first `start` and the next `end` after it; "" when either is missing.
  static std::string MidStrEx(std::string_view source, std::string_view start,
                              std::string_view end);

  static const OVPorkLevels& GetOVPorkLevelConfig();
  static const OVDockLevels& GetOVDockLevelConfig(int dockID);
  static const OVBoatConfigs& GetOVBoatConfigs();
  static const OVBoatWeightConfig& GetOVBoatWeightConfig(int level);
  static const OVParkBaseConfig& GetParkConfig(int facID);
  static int GetParkIDByIndex(int index);
  static const OVParkBaseConfig& GetParkConfigByIndex(int index);
  static const OVParkLevels& GetOVParkLevelConfig(int parkID);
  // The first stage index whose MaxSeat bound exceeds curSeat; the last index when none does;
  // 0 for an empty list.
  static int GetParkSceneIndex(int parkID, int curSeat);
  // The managers of a place (DefaultPortID or a park id), by ID in file order.
  static const KeyedRows<int, OVManagerConfig>& GetOVManagerConfig(int id);
  // The floating prop's rewards by player level.
  static const OVAdLevels& GetOVManagerConfig();
  static const OVPlayerLevels& GetOVPlayerLevelConfig();
  // The decorations of a place, by type in file order.
  static const KeyedRows<DecorationType, OVDecorationConfig>& GetOVDecorationConfig(int id);
  static const KeyedRows<int, RotaryTableConfig>& GetRotaryTableConfig();

  // Every lookup a run can make, for TableCheck: each table of every place, and the rows other
  // tables ask of them (a boat-weight row for each boat-size level, a base row for each park).
  static std::vector<std::function<void()>> TableLoads();

  // Forgets every loaded table, so the next lookups read the resources again. The game never
  // needs this; tools and tests that switch the resource root do.
  static void ClearCaches();
};

}  // namespace Orvane
