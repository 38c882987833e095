#include "data/BaseData.h"

#include "data/PlayerprefsDataService.h"

namespace Orvane {

BaseData::~BaseData() {
  if (modify) PlayerprefsDataService::Forget(*this);
}

void BaseData::SaveData() { PlayerprefsDataService::UpdateData(*this); }

void BaseData::AutoSave() {
  PlayerprefsDataService::AutoUpdateData(*this);
  modify = true;
}

}  // namespace Orvane
