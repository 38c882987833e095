#pragma once

#include "services/BMSConfigData.h"

namespace Orvane {

// The remote configuration record in force. (The sign-in table it also keeps belongs to the
// sign-in feature.)
class ConfigModel {
 public:
  static constexpr int USER_DEFAULT_ID = 0;
  static constexpr int SIGNIN_AD_RATIO = 2;

  // Puts the default record in force; its reward codes are the build's.
  static void Init();
  static void InitBMSConfig(BMSConfigData record) { BMSConfig() = std::move(record); }
  static BMSConfigData& BMSConfig();
  // The defaults: the record's own values with the build's reward codes.
  static BMSConfigData DefaultRecord();
};

}  // namespace Orvane
