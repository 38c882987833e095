#include "services/RemoteConfig.h"

#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "services/ADURLRequest.h"
#include "services/ConfigModel.h"
#include "services/Configs.h"

namespace Orvane {

namespace {

bool PositiveMilliseconds(const engine::Json& value, std::string& why) {
  if (value.get<long long>() >= 1 && value.get<long long>() <= 600000) return true;
  why = "the time-out must be between 1 and 600000 milliseconds";
  return false;
}

// The host of "scheme://host[:port]/…".
std::string_view HostOf(std::string_view rest) {
  const std::size_t end = rest.find_first_of(":/?#");
  return rest.substr(0, end);
}

}  // namespace

bool RemoteConfig::IsAcceptableAddress(std::string_view address, std::string& why) {
  if (address.empty()) return true;
  constexpr std::string_view kHttps = "https://";
  constexpr std::string_view kHttp = "http://";
  std::string_view rest;
  if (address.starts_with(kHttps)) {
    rest = address.substr(kHttps.size());
  } else if (address.starts_with(kHttp)) {
    rest = address.substr(kHttp.size());
    if (HostOf(rest) != "127.0.0.1") {
      why = "plain http is allowed only for 127.0.0.1; use an https address";
      return false;
    }
  } else {
    why = "the address must start with https://";
    return false;
  }
  if (HostOf(rest).empty()) {
    why = "the address names no host";
    return false;
  }
  if (rest.find_first_of("?#") != std::string_view::npos) {
    why = "the address must not carry a query or fragment";
    return false;
  }
  return true;
}

void RemoteConfig::DeclareSettings() {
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
  DeclareSettings();
  BMSConfigData record = ConfigModel::DefaultRecord();
  const std::string server = engine::Settings::GetString(kUrlSetting);
  if (server.empty()) {
    engine::Log::Info("remote configuration: no server set; the defaults stay");
    return record;
  }
  const ADURLRequest request(server, std::string(kAppName),
                             engine::Application::Version() + Configs::ChannelID().BMSChannel);
  engine::HttpOptions options;
  options.connectTimeoutMs = static_cast<long>(engine::Settings::GetNumber(kConnectTimeoutSetting));
  options.transferTimeoutMs =
      static_cast<long>(engine::Settings::GetNumber(kTransferTimeoutSetting));
  const engine::HttpResult result = engine::HttpClient::Get(request.ToURLString(), options);
  const std::string text = result.ok ? result.body : std::string();
  if (!result.ok) {
    engine::Log::Warning("remote configuration: request failed: " + result.error);
  }
  std::optional<BMSConfigData> parsed;
  if (!text.empty()) {
    parsed = Utils::ReadBMSJson<BMSConfigData>(text);
  }
  if (!parsed) {
    engine::Log::Error("remote configuration: no usable answer; the defaults stay");
    return record;
  }
  if (!parsed->RewardADCode.empty()) {
    Configs::ChannelID().RewardAdCode = parsed->RewardADCode;
  } else {
    parsed->RewardADCode = Configs::ChannelID().RewardAdCode;
  }
  return *parsed;
}

engine::Routine RemoteConfig::Run() {
  ConfigModel::InitBMSConfig(Fetch());
  co_await engine::EndOfFrame();
}

}  // namespace Orvane
