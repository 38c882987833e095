/*
 * Passes analytics calls on to the trackers configured for the channel. InitUmManager has to run
 * first: it fills the tracker list and sets the flag that the event, start and pause calls test.
 */
#include "services/UMManager.h"

#include <chrono>

#include "data/GameData.h"
#include "data/Utils.h"
#include "engine/store/Storage.h"
#include "services/Configs.h"
#include "services/TrackData.h"

namespace Orvane {

void UMManager::InitUmManager() {
  engine::KeyValueStore& store = engine::Storage::Current();
  // Only an empty value is replaced, so later runs keep the first stamp, stored as whole seconds
  // in decimal text.
  if (store.GetString(strUserCreateTime).empty()) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Utils::Now().time_since_epoch()).count();
    store.Set(strUserCreateTime, std::to_string(seconds));
  }
  if (inited) return;
  // Set before the trackers start, so a nested call made from a tracker's Init cannot initialise
  // them a second time.
  inited = true;
  m_trackers = Configs::ChannelID().trackers;
  for (const auto& tracker : m_trackers) tracker->Init();
  GameData::Instance().GetSingle<TrackData>();
}

void UMManager::CallUm(const std::string& eventName) {
  if (!inited) return;
  for (const auto& tracker : m_trackers) tracker->CallEvent(eventName, "");
}

void UMManager::APPStart() {
  if (!inited) return;
  for (const auto& tracker : m_trackers) tracker->OnAppStart();
}

void UMManager::AppPause() {
  if (!inited) return;
  for (const auto& tracker : m_trackers) tracker->OnAppPause();
}

void UMManager::ReportTamselEvent(TamselEvent /*event*/, const std::string& /*text*/) {}

void UMManager::ReportKuaishouEvent(KuaishouEvent /*event*/,
                                    const std::vector<std::string>& /*parm*/) {}

}  // namespace Orvane
