/*
 * Fills a new user record, and on its first read turns the stored times into the offline span kept
 * in RuntimeConfig. Later calls record logout times and sign-in days.
 */
#include "data/UserData.h"

#include "data/RuntimeConfig.h"
#include "data/TimeAway.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"

namespace Orvane {

std::unique_ptr<UserData> UserData::CreateDefault(int id) {
  auto record = std::make_unique<UserData>();
  record->ID = id;
  record->UserCreatTime = Utils::GetSystemTime();
  record->UserCreatDay = Utils::GetSystemDay();
  record->LogOutTime = record->UserCreatTime;
  record->LogVersion = engine::Application::Version();
  return record;
}

void UserData::OnFirstRead(bool created) {
  RuntimeConfig::OfflineCoin_LogoutTime = TimeAway::Measure(*this);
  engine::Log::Infof("time away: {} s", RuntimeConfig::OfflineCoin_LogoutTime);
  // Must follow Measure: stamping first would move the latest seen moment to now and lose the time
  // away.
  TimeAway::Stamp();
  if (created) {
    RuntimeConfig::ShowSplashAd = false;
    RuntimeConfig::FirstLoading = true;
  }
}

void UserData::Logout(const std::string& time) {
  LogOutTime = time;
  SaveData();
  TimeAway::Stamp();
}

void UserData::UpdateSigninDay(std::string_view seen) {
  // "yyyy-MM-dd" texts order as their days do.
  const std::string today = Utils::GetSystemDay();
  if (today > SigninDay) SigninDay = today;
  // If the record holds 2024-05-03 while today is 05-01 and seen is 05-02, it stays at 05-03. The
  // default empty seen never wins.
  if (seen > SigninDay) SigninDay = std::string(seen);
  SigninDays += 1;
  SaveData();
}

}  // namespace Orvane
