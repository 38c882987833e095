#include "economy/EconomyRecords.h"

#include <fmt/format.h>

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

// Appends compact JSON members, as DumpJson writes them.
class TextWriter {
 public:
  TextWriter& Int(const char* name, long long v) { return Key(name).Raw(std::to_string(v)); }
  TextWriter& Bool(const char* name, bool v) { return Key(name).Raw(v ? "true" : "false"); }
  TextWriter& Text(const char* name, const std::string& v) {
    Key(name);
    out_ += '"';
    for (unsigned char c : v) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else if (c < 0x20) {
        out_ += Control(c);
      } else {
        out_ += static_cast<char>(c);
      }
    }
    out_ += '"';
    return *this;
  }
  std::string Done() { return out_ + '}'; }

  static std::string Control(unsigned char c) {
    switch (c) {
      case '\b':
        return "\\b";
      case '\f':
        return "\\f";
      case '\n':
        return "\\n";
      case '\r':
        return "\\r";
      case '\t':
        return "\\t";
      default:
        return fmt::format("\\u{:04x}", c);
    }
  }

 private:
  TextWriter& Key(const char* name) {
    out_ += out_.size() == 1 ? "\"" : ",\"";
    out_ += name;
    out_ += "\":";
    return *this;
  }
  TextWriter& Raw(const std::string& v) {
    out_ += v;
    return *this;
  }
  std::string out_ = "{";
};

}  // namespace

std::string EconomyRecord::ToText() const { return engine::DumpJson(ToJson()); }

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

std::string OVParkData::ToText() const {
  return TextWriter()
      .Int("ParkID", ParkID)
      .Int("TicketLevel", TicketLevel)
      .Int("SpeedLevel", SpeedLevel)
      .Int("SeatLevel", SeatLevel)
      .Int("FrequencyLevel", FrequencyLevel)
      .Int("TowerVolumeLevel", TowerVolumeLevel)
      .Int("QueueVolumeLevel", QueueVolumeLevel)
      .Int("TickTime", TickTime)
      .Bool("IsModify", IsModify())
      .Done();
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

std::string OVManagerData::ToText() const {
  return TextWriter()
      .Int("ManagerID", ManagerID)
      .Int("ParkCounter", ParkCounter)
      .Bool("NextParkMaking", NextParkMaking)
      .Bool("NextParkComplete", NextParkComplete)
      .Int("NextParkMakeTime", NextParkMakeTime)
      .Bool("UnLock", UnLock)
      .Int("TickTime", TickTime)
      .Int("AD", AD)
      .Bool("IsSkipMap", IsSkipMap)
      .Bool("IsModify", IsModify())
      .Done();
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

std::string UserGameRecord::ToText() const {
  return TextWriter()
      .Int("ID", ID)
      .Int("Level", Level)
      .Text("Gold", Gold)
      .Int("Diamond", Diamond)
      .Text("Exp", Exp)
      .Int("TotalWorkerCount", TotalWorkerCount)
      .Int("CreatWorkerCounter", CreatWorkerCounter)
      .Bool("IsModify", IsModify())
      .Done();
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
