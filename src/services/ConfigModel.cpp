/*
 * Keeps the configuration record and the sign-in rows in function-local statics, which Init fills
 * from the table and the defaults.
 */
#include "services/ConfigModel.h"

#include "services/Configs.h"

namespace Orvane {

BMSConfigData& ConfigModel::BMSConfig() {
  static BMSConfigData record = DefaultRecord();
  return record;
}

BMSConfigData ConfigModel::DefaultRecord() {
  BMSConfigData record;
  // Copies the codes published at this moment, so the channel description must be published first.
  record.RewardADCode = Configs::ChannelID().RewardAdCode;
  return record;
}

KeyedRows<int, SigninConfigData>& ConfigModel::m_signinConfigDic() {
  static KeyedRows<int, SigninConfigData> rows;
  return rows;
}

void ConfigModel::Init() {
  // Read before the record is replaced, so a ConfigError leaves the record in force unchanged.
  m_signinConfigDic() = KeyedRows<int, SigninConfigData>(
      ReadConfigTable<SigninConfigData>(kSigninTable), kSigninTable,
      [](const SigninConfigData& r) { return r.Day; });
  InitBMSConfig(DefaultRecord());
}

const SigninConfigData* ConfigModel::GetSigninConfigData(int day) {
  return m_signinConfigDic().Find(day);
}

}  // namespace Orvane
