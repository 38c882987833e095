#include "services/ConfigModel.h"

#include "services/Configs.h"

namespace Orvane {

BMSConfigData& ConfigModel::BMSConfig() {
  static BMSConfigData record = DefaultRecord();
  return record;
}

BMSConfigData ConfigModel::DefaultRecord() {
  BMSConfigData record;
  record.RewardADCode = Configs::ChannelID().RewardAdCode;
  return record;
}

void ConfigModel::Init() { InitBMSConfig(DefaultRecord()); }

}  // namespace Orvane
