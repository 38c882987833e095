#pragma once

#include <string>
#include <string_view>

#include "engine/time/Routine.h"
#include "services/BMSConfigData.h"

namespace Orvane {

// The one remote configuration request of the start-up. The server address is the setting
// "remote_config_url" (none by default: then no request is made and the defaults hold); it
// must be an https address, plain http is accepted only for 127.0.0.1. The time-outs are the
// settings "remote_config_connect_timeout_ms" and "remote_config_transfer_timeout_ms".
class RemoteConfig {
 public:
  static constexpr std::string_view kUrlSetting = "remote_config_url";
  static constexpr std::string_view kConnectTimeoutSetting = "remote_config_connect_timeout_ms";
  static constexpr std::string_view kTransferTimeoutSetting = "remote_config_transfer_timeout_ms";
  static constexpr std::string_view kAppName = "qrvd2apk";

  // Declares the three settings; idempotent. Call before the settings file is read.
  static void DeclareSettings();
  // Whether `address` may serve as the server address (empty: no server); `why` says why not.
  // The host is the one libcurl will reach; a user name or password is refused.
  static bool IsAcceptableAddress(std::string_view address, std::string& why);
  // Whether a request to `from` may follow a redirect to `to`: from http only to 127.0.0.1,
  // from https only to https.
  static bool IsAcceptableRedirect(std::string_view from, std::string_view to, std::string& why);

  // Fetches and reads the record: the defaults when there is no server, the request fails, the
  // answer is longer than 64 KB, is not the expected JSON or holds a value out of its range
  // (one line). A non-empty RewardADCode of the answer
  // becomes the channel's reward codes.
  static BMSConfigData Fetch();
  // The start-up routine: fetches at once (blocking), puts the record in force, then waits for
  // the end of the frame.
  static engine::Routine Run();
};

}  // namespace Orvane
