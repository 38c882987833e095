#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"

namespace Orvane {

// The port: open docks, the three port levels and every dock's length.
class OVPortData : public Record<OVPortData> {
 public:
  int PortID = 0;
  int PortCounter = 1;
  int BoatSpeedLevel = 1;
  int BoatSizeLevel = 1;
  int DockLevel = 1;
  std::string docksLevel;

  HL_RECORD(OVPortData, HL_KEY(PortID), HL_MEMBER(PortCounter), HL_MEMBER(BoatSpeedLevel),
            HL_MEMBER(BoatSizeLevel), HL_MEMBER(DockLevel), HL_MEMBER(docksLevel))

  // A new port: one dock of the initial length.
  static std::unique_ptr<OVPortData> CreateDefault(int id);

  // docksLevel parsed once; every change writes it back.
  std::map<int, int>& DocksDic();
  void BoatSpeedLevelUp();
  void BoatSizeLevelUp();
  void DockLevelUp(int dockID);
  void PortCounterUp(int dockID);

 private:
  void WriteDocks();
  std::map<int, int> docks_;
  bool docksParsed_ = false;
};

class OVDockData : public Record<OVDockData> {
 public:
  int DockID = 0;
  int BoothSpeedLevel = 1;
  int TicketLevel = 1;
  int RebuildTimes = 0;

  HL_RECORD(OVDockData, HL_KEY(DockID), HL_MEMBER(BoothSpeedLevel), HL_MEMBER(TicketLevel),
            HL_MEMBER(RebuildTimes))
};

class OVParkData : public Record<OVParkData> {
 public:
  int ParkID = 0;
  int TicketLevel = 1;
  int SpeedLevel = 1;
  int SeatLevel = 1;
  int FrequencyLevel = 1;
  int TowerVolumeLevel = 1;
  int QueueVolumeLevel = 1;
  int TickTime = 0;

  HL_RECORD(OVParkData, HL_KEY(ParkID), HL_MEMBER(TicketLevel), HL_MEMBER(SpeedLevel),
            HL_MEMBER(SeatLevel), HL_MEMBER(FrequencyLevel), HL_MEMBER(TowerVolumeLevel),
            HL_MEMBER(QueueVolumeLevel), HL_MEMBER(TickTime))
};

// The park chain: open parks and the next park's life.
class OVManagerData : public Record<OVManagerData> {
 public:
  int ManagerID = 0;
  int ParkCounter = 1;
  bool NextParkMaking = false;
  bool NextParkComplete = false;
  int NextParkMakeTime = 0;
  bool UnLock = false;
  int TickTime = 0;
  int AD = 0;
  bool IsSkipMap = true;

  HL_RECORD(OVManagerData, HL_KEY(ManagerID), HL_MEMBER(ParkCounter), HL_MEMBER(NextParkMaking),
            HL_MEMBER(NextParkComplete), HL_MEMBER(NextParkMakeTime), HL_MEMBER(UnLock),
            HL_MEMBER(TickTime), HL_MEMBER(AD), HL_MEMBER(IsSkipMap))
  // Every park tick counts TickTime, and every change is saved at once: the text is made when
  // the store commits.
  static constexpr bool kTextAtCommit = true;

  void SetSkipMap();
};

// The managers of one place, by manager id text.
class ManagerData : public Record<ManagerData> {
 public:
  int SceneID = 0;
  std::map<std::string, int> AdTimesDetail;
  std::map<std::string, int> ManagerDetail;
  std::vector<std::string> ModelID;
  std::map<std::string, int> BuffTime;

  HL_RECORD(ManagerData, HL_KEY(SceneID), HL_MEMBER(AdTimesDetail), HL_MEMBER(ManagerDetail),
            HL_MEMBER(ModelID), HL_MEMBER(BuffTime))
  // Boosts count down every second, and every change is saved at once: the text is made when
  // the store commits.
  static constexpr bool kTextAtCommit = true;

  // A new record names every manager of the place's table, unhired.
  static std::unique_ptr<ManagerData> CreateDefault(int sceneID);
};

// The available decorations of one place and their levels, by DecorationType name.
class DecorationData : public Record<DecorationData> {
 public:
  int DecID = 0;
  std::map<std::string, int> Detail;

  HL_RECORD(DecorationData, HL_KEY(DecID), HL_MEMBER(Detail))
};

}  // namespace Orvane
