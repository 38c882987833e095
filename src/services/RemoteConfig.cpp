/*
 * Gets the remote record with one blocking GET and puts it in force, falling back to the default
 * record whenever a step fails. Fetch declares the settings, builds the request, checks each
 * redirect, parses the answer and brings its reward code into line with the channel's. The address
 * rules apply at two points: the settings validator checks the configured server, and the redirect
 * callback checks each further hop. Run passes the result to ConfigModel, so a record is installed
 * with or without a server.
 */
#include "services/RemoteConfig.h"

#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "services/ADURLRequest.h"
#include "services/ConfigModel.h"
#include "services/Configs.h"

namespace Orvane {

namespace {

// Shared validator of both time-outs; the bounds are inclusive, so 1 and 600000 pass while 0 and
// 600001 are refused.
bool PositiveMilliseconds(const engine::Json& value, std::string& why) {
  if (value.get<long long>() >= 1 && value.get<long long>() <= 600000) return true;
  why = "the time-out must be between 1 and 600000 milliseconds";
  return false;
}

// The longest answer read; the record is a few hundred bytes.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
// Compared as exact text, so "localhost" doesn't match.
constexpr std::string_view kLocalHost = "127.0.0.1";

}  // namespace

bool RemoteConfig::IsAcceptableAddress(std::string_view address, std::string& why) {
  // Empty is the setting's default and means no server, so it must pass although it is no URL.
  if (address.empty()) return true;
  // Checked as libcurl reads it: "http://127.0.0.1:x@elsewhere/" goes to "elsewhere".
  const std::optional<engine::Url> url = engine::Url::Parse(std::string(address));
  if (!url) {
    why = "the address is not an https:// address with a host";
    return false;
  }
  // Tested before the scheme, so credentials are refused for the local host as well.
  if (url->hasUserInfo) {
    why = "the address must not carry a user name or password";
    return false;
  }
  if (url->scheme == "http") {
    // Plain http is unencrypted, so it is limited to the loopback address, where the traffic stays
    // on the machine.
    if (url->host != kLocalHost) {
      why = "plain http is allowed only for 127.0.0.1; use an https address";
      return false;
    }
  } else if (url->scheme != "https") {
    why = "the address must start with https://";
    return false;
  }
  if (url->hasQuery || url->hasFragment) {
    why = "the address must not carry a query or fragment";
    return false;
  }
  return true;
}

bool RemoteConfig::IsAcceptableRedirect(std::string_view from, std::string_view to,
                                        std::string& why) {
  const std::optional<engine::Url> origin = engine::Url::Parse(std::string(from));
  const std::optional<engine::Url> target = engine::Url::Parse(std::string(to));
  // Rules out other schemes first, so the checks below have only http and https to tell apart.
  if (!origin || !target || (target->scheme != "http" && target->scheme != "https")) {
    why = "it is not an http or https address";
    return false;
  }
  if (target->hasUserInfo) {
    why = "it carries a user name or password";
    return false;
  }
  // Prevents a downgrade: a request that began encrypted can't continue in plain text, not even to
  // 127.0.0.1.
  if (origin->scheme == "https" && target->scheme != "https") {
    why = "an https request is redirected only to https";
    return false;
  }
  // Looks at the host and not the scheme, so a local http server can't redirect to another host
  // even over https.
  if (origin->scheme == "http" && target->host != kLocalHost) {
    why = "a plain http request is redirected only to 127.0.0.1";
    return false;
  }
  return true;
}

void RemoteConfig::DeclareSettings() {
  // Each setting is tested by itself, so a repeated call, such as the one in Fetch, declares only
  // what is absent.
  if (!engine::Settings::IsDeclared(kUrlSetting)) {
    engine::Settings::Declare({
        std::string(kUrlSetting),
        "",
        "Address of the remote configuration server (https; http only for 127.0.0.1); empty: "
        "no request, the defaults hold.",
        [](const engine::Json& value, std::string& why) {
          return IsAcceptableAddress(value.get<std::string>(), why);
        },
    });
  }
  if (!engine::Settings::IsDeclared(kConnectTimeoutSetting)) {
    engine::Settings::Declare({std::string(kConnectTimeoutSetting), 1,
                               "Connection time-out of the remote configuration request (ms).",
                               PositiveMilliseconds});
  }
  if (!engine::Settings::IsDeclared(kTransferTimeoutSetting)) {
    engine::Settings::Declare({std::string(kTransferTimeoutSetting), 1,
                               "Read/write time-out of the remote configuration request (ms).",
                               PositiveMilliseconds});
  }
}

BMSConfigData RemoteConfig::Fetch() {
  // Ensures the settings exist before they are read below, even if the start-up declaration was
  // skipped.
  DeclareSettings();
  // Built up front because each early return hands back this record.
  BMSConfigData record = ConfigModel::DefaultRecord();
  const std::string server = engine::Settings::GetString(kUrlSetting);
  if (server.empty()) {
    engine::Log::Info("remote configuration: no server set; the defaults stay");
    return record;
  }
  // The version and the channel are joined without a separator.
  const ADURLRequest request(server, std::string(kAppName),
                             engine::Application::Version() + Configs::ChannelID().BMSChannel);
  engine::HttpOptions options;
  options.connectTimeoutMs = static_cast<long>(engine::Settings::GetNumber(kConnectTimeoutSetting));
  options.transferTimeoutMs =
      static_cast<long>(engine::Settings::GetNumber(kTransferTimeoutSetting));
  // Limits how much a server can make the client read.
  options.maxBodyBytes = kMaxAnswerBytes;
  // Each hop is checked from the address it leaves.
  std::string hop = request.ToURLString();
  // The callback holds a reference to the local hop, which is valid because Get returns its result
  // before this function ends.
  options.allowRedirect = [&hop](const std::string& next, std::string& why) {
    if (!IsAcceptableRedirect(hop, next, why)) return false;
    // Moves on only after a hop is accepted. For a chain A, B, C, the step to C is judged from B
    // and not from A.
    hop = next;
    return true;
  };
  const engine::HttpResult result = engine::HttpClient::Get(request.ToURLString(), options);
  if (!result.ok) {
    engine::Log::Warning("remote configuration: request failed: " + result.error +
                         "; the defaults stay");
    return record;
  }
  // Preset for the empty body, which skips the parser; otherwise the parser is given why to report
  // its own reason.
  std::string why = "the answer is empty";
  std::optional<BMSConfigData> parsed;
  if (!result.body.empty()) parsed = Utils::ReadBMSJson<BMSConfigData>(result.body, &why);
  if (!parsed) {
    engine::Log::Error("remote configuration: no usable answer (" + why + "); the defaults stay");
    return record;
  }
  // Leaves the record and the channel with the same code: a non-empty answer overwrites the
  // channel's, and an empty one is filled from it.
  if (!parsed->RewardADCode.empty()) {
    Configs::ChannelID().RewardAdCode = parsed->RewardADCode;
  } else {
    parsed->RewardADCode = Configs::ChannelID().RewardAdCode;
  }
  return *parsed;
}

engine::Routine RemoteConfig::Run() {
  // Runs before the first suspension, so the record is in force by the time the routine waits for
  // the end of the frame.
  ConfigModel::InitBMSConfig(Fetch());
  co_await engine::EndOfFrame();
}

}  // namespace Orvane
