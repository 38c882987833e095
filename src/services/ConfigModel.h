#pragma once

#include <string_view>

#include "config/SigninConfigData.h"
#include "config/TableReader.h"
#include "services/BMSConfigData.h"

namespace Orvane {

// The remote configuration record in force and the sign-in table.
class ConfigModel {
 public:
  static constexpr int USER_DEFAULT_ID = 0;
  static constexpr int SIGNIN_AD_RATIO = 2;

  static constexpr std::string_view kSigninTable = "ConfigFile/GameConfig/SigninConfig";

  // Loads the sign-in table (a missing or broken table throws ConfigError) and puts the default
  // record in force; its reward codes are the build's.
  static void Init();
  // The sign-in row of that day, or nullptr.
  static const SigninConfigData* GetSigninConfigData(int day);
  static void InitBMSConfig(BMSConfigData record) { BMSConfig() = std::move(record); }
  static BMSConfigData& BMSConfig();
  // The defaults: the record's own values with the build's reward codes.
  static BMSConfigData DefaultRecord();

 private:
  static KeyedRows<int, SigninConfigData>& m_signinConfigDic();
};

}  // namespace Orvane
