/*
 * Creates default records and applies level changes to them, saving after each change. The port
 * keeps its dock lengths twice, as a map and as text, and the text is rewritten from the map
 * before a save that follows a dock change.
 */
#include "economy/EconomyRecords.h"

#include "config/OVGameConfig.h"
#include "data/Utils.h"

namespace Orvane {

std::unique_ptr<OVPortData> OVPortData::CreateDefault(int id) {
  auto record = std::make_unique<OVPortData>();
  record->PortID = id;
  record->DocksDic()[OVGameConfig::DefaultDockID[0]] = OVGameConfig::INITDOCKCOUNT;
  record->WriteDocks();
  return record;
}

// After the first call the map is authoritative: text assigned to docksLevel later is not parsed
// again.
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

// The new entry starts at 0 because DockLevelUp then raises it to 1; with DockLevel at 4, opening
// a dock also leaves DockLevel at 5.
void OVPortData::PortCounterUp(int dockID) {
  PortCounter += 1;
  DocksDic()[dockID] = 0;
  WriteDocks();
  AutoSave();
  DockLevelUp(dockID);
}

void OVManagerData::SetSkipMap() {
  IsSkipMap = true;
  SaveData();
}

std::unique_ptr<ManagerData> ManagerData::CreateDefault(int sceneID) {
  auto record = std::make_unique<ManagerData>();
  record->SceneID = sceneID;
  for (const OVManagerConfig& row : OVGameConfig::GetOVManagerConfig(sceneID)) {
    const std::string id = std::to_string(row.ID);
    record->ModelID.push_back(id);
    record->AdTimesDetail[id] = 0;
    record->ManagerDetail[id] = 0;
    record->BuffTime[id] = 0;
  }
  return record;
}

}  // namespace Orvane
