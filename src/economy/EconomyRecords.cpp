#include "economy/EconomyRecords.h"

#include "data/NumUtils.h"
#include "data/Utils.h"
#include "economy/EconomyData.h"
#include "economy/OVAd.h"

namespace Orvane {

namespace {

template <typename T>
void Read(const engine::Json& json, const char* name, T& out) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  try {
    out = it->get<T>();
  } catch (const engine::Json::exception&) {
    // A member of the wrong kind keeps its default.
  }
}

}  // namespace

void EconomyRecord::SaveData() {
  if (owner_ != nullptr) owner_->Write(*this);
}

void EconomyRecord::AutoSave() {
  if (owner_ != nullptr) owner_->Defer(*this);
  modify_ = true;
}

engine::Json OVPortData::ToJson() const {
  return {{"PortID", PortID},
          {"PortCounter", PortCounter},
          {"BoatSpeedLevel", BoatSpeedLevel},
          {"BoatSizeLevel", BoatSizeLevel},
          {"DockLevel", DockLevel},
          {"docksLevel", docksLevel},
          {"IsModify", IsModify()}};
}

void OVPortData::FromJson(const engine::Json& json) {
  Read(json, "PortID", PortID);
  Read(json, "PortCounter", PortCounter);
  Read(json, "BoatSpeedLevel", BoatSpeedLevel);
  Read(json, "BoatSizeLevel", BoatSizeLevel);
  Read(json, "DockLevel", DockLevel);
  Read(json, "docksLevel", docksLevel);
  docksParsed_ = false;
}

std::map<int, int>& OVPortData::DocksDic() {
  if (!docksParsed_) {
    docks_ = Utils::SplitStringToDic<int, int>(docksLevel);
    docksParsed_ = true;
  }
  return docks_;
}

void OVPortData::WriteDocks() { docksLevel = Utils::DicListToString(DocksDic()); }

void OVPortData::BoatSpeedLevelUp() {
  BoatSpeedLevel += 1;
  AutoSave();
}

void OVPortData::BoatSizeLevelUp() {
  BoatSizeLevel += 1;
  AutoSave();
}

void OVPortData::DockLevelUp(int dockID) {
  DockLevel += 1;
  DocksDic()[dockID] += 1;
  WriteDocks();
  AutoSave();
}

void OVPortData::PortCounterUp(int dockID) {
  PortCounter += 1;
  DocksDic()[dockID] = 0;
  WriteDocks();
  AutoSave();
  DockLevelUp(dockID);
}

engine::Json OVDockData::ToJson() const {
  return {{"DockID", DockID},
          {"BoothSpeedLevel", BoothSpeedLevel},
          {"TicketLevel", TicketLevel},
          {"RebuildTimes", RebuildTimes},
          {"IsModify", IsModify()}};
}

void OVDockData::FromJson(const engine::Json& json) {
  Read(json, "DockID", DockID);
  Read(json, "BoothSpeedLevel", BoothSpeedLevel);
  Read(json, "TicketLevel", TicketLevel);
  Read(json, "RebuildTimes", RebuildTimes);
}

engine::Json OVParkData::ToJson() const {
  return {{"ParkID", ParkID},
          {"TicketLevel", TicketLevel},
          {"SpeedLevel", SpeedLevel},
          {"SeatLevel", SeatLevel},
          {"FrequencyLevel", FrequencyLevel},
          {"TowerVolumeLevel", TowerVolumeLevel},
          {"QueueVolumeLevel", QueueVolumeLevel},
          {"TickTime", TickTime},
          {"IsModify", IsModify()}};
}

void OVParkData::FromJson(const engine::Json& json) {
  Read(json, "ParkID", ParkID);
  Read(json, "TicketLevel", TicketLevel);
  Read(json, "SpeedLevel", SpeedLevel);
  Read(json, "SeatLevel", SeatLevel);
  Read(json, "FrequencyLevel", FrequencyLevel);
  Read(json, "TowerVolumeLevel", TowerVolumeLevel);
  Read(json, "QueueVolumeLevel", QueueVolumeLevel);
  Read(json, "TickTime", TickTime);
}

engine::Json OVManagerData::ToJson() const {
  return {{"ManagerID", ManagerID},
          {"ParkCounter", ParkCounter},
          {"NextParkMaking", NextParkMaking},
          {"NextParkComplete", NextParkComplete},
          {"NextParkMakeTime", NextParkMakeTime},
          {"UnLock", UnLock},
          {"TickTime", TickTime},
          {"AD", AD},
          {"IsSkipMap", IsSkipMap},
          {"IsModify", IsModify()}};
}

void OVManagerData::FromJson(const engine::Json& json) {
  Read(json, "ManagerID", ManagerID);
  Read(json, "ParkCounter", ParkCounter);
  Read(json, "NextParkMaking", NextParkMaking);
  Read(json, "NextParkComplete", NextParkComplete);
  Read(json, "NextParkMakeTime", NextParkMakeTime);
  Read(json, "UnLock", UnLock);
  Read(json, "TickTime", TickTime);
  Read(json, "AD", AD);
  Read(json, "IsSkipMap", IsSkipMap);
}

void OVManagerData::SetSkipMap() {
  IsSkipMap = true;
  SaveData();
}

engine::Json ManagerData::ToJson() const {
  engine::Json j;
  j["SceneID"] = SceneID;
  j["AdTimesDetail"] = engine::Json::object();
  for (const auto& [k, v] : AdTimesDetail) j["AdTimesDetail"][k] = v;
  j["ManagerDetail"] = engine::Json::object();
  for (const auto& [k, v] : ManagerDetail) j["ManagerDetail"][k] = v;
  j["ModelID"] = ModelID;
  j["BuffTime"] = engine::Json::object();
  for (const auto& [k, v] : BuffTime) j["BuffTime"][k] = v;
  j["IsModify"] = IsModify();
  return j;
}

void ManagerData::FromJson(const engine::Json& json) {
  Read(json, "SceneID", SceneID);
  Read(json, "AdTimesDetail", AdTimesDetail);
  Read(json, "ManagerDetail", ManagerDetail);
  Read(json, "ModelID", ModelID);
  Read(json, "BuffTime", BuffTime);
}

engine::Json DecorationData::ToJson() const {
  engine::Json j;
  j["DecID"] = DecID;
  j["Detail"] = engine::Json::object();
  for (const auto& [k, v] : Detail) j["Detail"][k] = v;
  j["IsModify"] = IsModify();
  return j;
}

void DecorationData::FromJson(const engine::Json& json) {
  Read(json, "DecID", DecID);
  Read(json, "Detail", Detail);
}

engine::Json UserGameRecord::ToJson() const {
  return {{"ID", ID},
          {"Level", Level},
          {"Gold", Gold},
          {"Diamond", Diamond},
          {"Exp", Exp},
          {"TotalWorkerCount", TotalWorkerCount},
          {"CreatWorkerCounter", CreatWorkerCounter},
          {"IsModify", IsModify()}};
}

void UserGameRecord::FromJson(const engine::Json& json) {
  Read(json, "ID", ID);
  Read(json, "Level", Level);
  Read(json, "Gold", Gold);
  Read(json, "Diamond", Diamond);
  Read(json, "Exp", Exp);
  Read(json, "TotalWorkerCount", TotalWorkerCount);
  Read(json, "CreatWorkerCounter", CreatWorkerCounter);
  goldParsed_ = false;
  expParsed_ = false;
}

const BigNumber& UserGameRecord::GetGold() {
  if (!goldParsed_) {
    goldBN_ = NumUtils::Parse(Gold);
    goldParsed_ = true;
  }
  return goldBN_;
}

const BigNumber& UserGameRecord::GetExp() {
  if (!expParsed_) {
    expBN_ = NumUtils::Parse(Exp);
    expParsed_ = true;
  }
  return expBN_;
}

void UserGameRecord::AddGold(const BigNumber& n) {
  GetGold();
  GetExp();
  goldBN_.Add(n);
  Gold = goldBN_.ToStringWithoutUnit();
  if (ad != nullptr && ad->IsDoubleXPEnable()) {
    BigNumber twice = n;
    twice.Multiple(2.0f);
    expBN_.Add(twice);
  } else {
    expBN_.Add(n);
  }
  Exp = expBN_.ToStringWithoutUnit();
  SaveData();
}

void UserGameRecord::SubtractGold(const BigNumber& n) {
  GetGold();
  goldBN_.Subtract(n);
  Gold = goldBN_.ToStringWithoutUnit();
  SaveData();
}

void UserGameRecord::SetGold(const BigNumber& n) {
  goldBN_ = n;
  goldParsed_ = true;
  Gold = goldBN_.ToStringWithoutUnit();
  SaveData();
}

void UserGameRecord::SetExp(const BigNumber& n) {
  expBN_ = n;
  expParsed_ = true;
  Exp = expBN_.ToStringWithoutUnit();
  SaveData();
}

void UserGameRecord::ChangeLevel() {
  Level += 1;
  Exp = "{0,0}";
  expBN_ = BigNumber();
  expParsed_ = true;
  SaveData();
}

}  // namespace Orvane
