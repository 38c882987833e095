#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "services/Channel.h"

namespace Orvane {

// Reads the channel description the build carries: the JSON resource "Channel/Channel", then
// the setting "channel" (an object of the same shape, from the settings file) on top, member
// by member. Every member is optional; a member with a wrong name or value costs one log line
// and keeps its default.
//
//   {"Channel": {"StoreType": "normal", "Country": "cn", "LocalizeType": "auto",
//                "showPrivacy": true, "showPermission": false, "isIAP": false,
//                "isTamsel": false, "isNewHand": true},
//    "ChannelID": {"TrackerDefine": 1, "AdPlayerDefine": 3, "BMSChannel": "Quillon",
//                  "RewardAdCode": ["..."]},
//    "SwitchConfig": {"noAds": false, "dontSaveData": false},
//    "GameSwiths": {"adStage": "normalBox"},
//    "ad": 0}
//
// Enumerations take their member name or number.
class ChannelFile {
 public:
  static constexpr std::string_view kResourcePath = "Channel/Channel";
  static constexpr std::string_view kSetting = "channel";

  // Declares the setting "channel"; idempotent. Call before the settings file is read.
  static void DeclareSettings();

  // The shipped description with the settings' overrides.
  static ChannelData Load();
  // Applies the members of `json` onto `data`; `source` names the origin in log lines.
  static void Apply(const engine::Json& json, std::string_view source, ChannelData& data);
};

}  // namespace Orvane
