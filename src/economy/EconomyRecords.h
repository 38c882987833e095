#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "engine/core/Json.h"

namespace Orvane {

class EconomyData;
class OVAd;

// A saved record of the economy: one JSON object under its class name + primary key. Members
// are written in declaration order, followed by "IsModify". Records are made and shared by
// EconomyData, which also writes them.
class EconomyRecord {
 public:
  virtual ~EconomyRecord() = default;
  virtual const char* ClassName() const = 0;
  virtual int PrimaryKey() const = 0;
  virtual engine::Json ToJson() const = 0;
  // Members that are missing or of the wrong kind keep their defaults.
  virtual void FromJson(const engine::Json& json) = 0;
  // The stored text: the compact form of ToJson. Records written every tick or every ticket
  // build it directly.
  virtual std::string ToText() const;

  std::string Key() const { return ClassName() + std::to_string(PrimaryKey()); }
  bool IsModify() const { return modify_; }
  // Writes the record now.
  void SaveData();
  // Queues the record for the next once-a-second flush.
  void AutoSave();
  void Saved() { modify_ = false; }

 private:
  friend class EconomyData;
  EconomyData* owner_ = nullptr;
  bool modify_ = false;
};

// The port: open docks, the three port levels and every dock's length.
class OVPortData : public EconomyRecord {
 public:
  int PortID = 0;
  int PortCounter = 1;
  int BoatSpeedLevel = 1;
  int BoatSizeLevel = 1;
  int DockLevel = 1;
  std::string docksLevel;

  const char* ClassName() const override { return "OVPortData"; }
  int PrimaryKey() const override { return PortID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;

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

class OVDockData : public EconomyRecord {
 public:
  int DockID = 0;
  int BoothSpeedLevel = 1;
  int TicketLevel = 1;
  int RebuildTimes = 0;

  const char* ClassName() const override { return "OVDockData"; }
  int PrimaryKey() const override { return DockID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
};

class OVParkData : public EconomyRecord {
 public:
  int ParkID = 0;
  int TicketLevel = 1;
  int SpeedLevel = 1;
  int SeatLevel = 1;
  int FrequencyLevel = 1;
  int TowerVolumeLevel = 1;
  int QueueVolumeLevel = 1;
  int TickTime = 0;

  const char* ClassName() const override { return "OVParkData"; }
  int PrimaryKey() const override { return ParkID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
  std::string ToText() const override;
};

// The park chain: open parks and the next park's life.
class OVManagerData : public EconomyRecord {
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

  const char* ClassName() const override { return "OVManagerData"; }
  int PrimaryKey() const override { return ManagerID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
  std::string ToText() const override;

  void SetSkipMap();
};

// The managers of one place, by manager id text.
class ManagerData : public EconomyRecord {
 public:
  int SceneID = 0;
  std::map<std::string, int> AdTimesDetail;
  std::map<std::string, int> ManagerDetail;
  std::vector<std::string> ModelID;
  std::map<std::string, int> BuffTime;

  const char* ClassName() const override { return "ManagerData"; }
  int PrimaryKey() const override { return SceneID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
};

// The available decorations of one place and their levels, by DecorationType name.
class DecorationData : public EconomyRecord {
 public:
  int DecID = 0;
  std::map<std::string, int> Detail;

  const char* ClassName() const override { return "DecorationData"; }
  int PrimaryKey() const override { return DecID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
};

// The player's game record under "UserGameData0": level, gold and experience (kept as pair-list
// texts with their parsed forms), and the members other features own, carried through unchanged.
class UserGameRecord : public EconomyRecord {
 public:
  int ID = 0;
  int Level = 1;
  std::string Gold = "{0,500}";
  int Diamond = 0;
  std::string Exp = "{0,0}";
  int TotalWorkerCount = 1;
  int CreatWorkerCounter = 0;

  const char* ClassName() const override { return "UserGameData"; }
  int PrimaryKey() const override { return ID; }
  engine::Json ToJson() const override;
  void FromJson(const engine::Json& json) override;
  std::string ToText() const override;

  const BigNumber& GetGold();
  const BigNumber& GetExp();
  // Gold and experience gain n (experience 2n while the double-experience boost runs).
  void AddGold(const BigNumber& n);
  void SubtractGold(const BigNumber& n);
  void SetGold(const BigNumber& n);
  void SetExp(const BigNumber& n);
  // Level + 1; experience restarts from zero.
  void ChangeLevel();
  void Save() { SaveData(); }

  // The boosts that decide whether experience counts twice; none by default.
  const OVAd* ad = nullptr;

 private:
  BigNumber goldBN_;
  BigNumber expBN_;
  bool goldParsed_ = false;
  bool expParsed_ = false;
};

}  // namespace Orvane
