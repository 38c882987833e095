#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Orvane {

// The record the remote configuration server may override, with the values used when it
// gives nothing.
struct BMSConfigData {
  std::string Channel = "Quillon";
  bool IsAuditing = false;
  bool IsShowBannerAd = true;
  int LvUpFulAdFrequency = 3;
  int IOSCommentPopupBID = 1;
  int IOSCommentPopupPercent = 50;
  std::vector<std::string> RewardADCode;
  std::vector<std::string> BoxRemdorID;
  std::string AdChannel = "csj";
  int AdBoxTime = 30;
};

// Members by name; absent members keep their defaults, a member of the wrong kind throws.
void from_json(const engine::Json& json, BMSConfigData& data);

}  // namespace Orvane
