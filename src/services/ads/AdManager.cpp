/*
 * Ties a rewarded-video request to the bookkeeping that follows a watched ad. ShowRewardAd wraps
 * the caller's callback with ShowVideoAdSuccess and hands both to AdUtils as one callback, which
 * AdUtils runs from its frame update. The scene id is kept in m_CurAdId for that later step. The
 * other ad calls go straight through to AdUtils.
 */
#include "services/ads/AdManager.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/ControllerManager.h"
#include "core/GameStatus.h"
#include "core/ui/UIManager.h"
#include "data/RuntimeConfig.h"
#include "engine/core/Log.h"
#include "services/Configs.h"
#include "services/Localization.h"
#include "services/UMManager.h"
#include "services/ads/AdScenes.h"
#include "services/ads/AdUtils.h"

namespace Orvane {

namespace {

constexpr int kWatchedAdsTaskType = 5;

// Pads to at least two digits: 5 becomes "05", 12 stays "12" and 100 stays "100".
std::string TwoDigits(int adId) { return fmt::format("{:02d}", adId); }

void OnRewardFail() {
  UIManager::Instance().OpenWindow("Common/MsgWindow", Localization::Instance().GetValue("adFail"));
}

void OnFullAdShown() { UMManager::Instance().CallUm("FullADShow"); }

}  // namespace

void AdManager::Init() {
  // Has to come before SetCallbacks, because it resets all four hooks to null.
  AdUtils::Init();
  // Requests before the permissions are granted end in the failure message.
  AdUtils::SetCallbacks(OnRewardFail, OnFullAdShown, GameStatus::Pause, GameStatus::Continue);
}

void AdManager::Init(const std::string& adChannel) {
  const auto& players = Configs::ChannelID().adPlayer;
  std::shared_ptr<IADPlayer> player;
  if (auto it = players.find(adChannel); it != players.end()) {
    player = it->second;
  } else if (!players.empty()) {
    player = players.begin()->second;
  }
  // A null player is still passed on: AdUtils::Init puts an EmptyAdPlayer in its place.
  if (!player) engine::Log::Warning("no ad player is registered; rewarded videos stay off");
  AdUtils::Init(player, RuntimeConfig::ShowSplashAd, OnRewardFail, OnFullAdShown, GameStatus::Pause,
                GameStatus::Continue);
}

void AdManager::ShowRewardAd(int adId, std::function<void()> onAdSuccess) {
  m_CurAdId = adId;
  // With ads switched off the reward is paid at once, inside this call. The finish events and the
  // task tick still go out, but no click event does.
  if (Configs::Switch().NoAds()) {
    if (onAdSuccess) onAdSuccess();
    ShowVideoAdSuccess();
    return;
  }
  auto combined = [this, success = std::move(onAdSuccess)] {
    if (success) success();
    ShowVideoAdSuccess();
  };
  UMManager& um = UMManager::Instance();
  um.CallUm("Click_" + AdSceneName(adId));
  um.ReportKuaishouEvent(KuaishouEvent::Actionflow, {"4", TwoDigits(adId)});
  um.ReportKuaishouEvent(KuaishouEvent::AdPath, {std::to_string(adId), "click"});
  // Comes after the click reports, since without a ready video the failure hook runs before this
  // call returns.
  AdUtils::ShowRewardAd(adId, std::move(combined));
}

void AdManager::ShowVideoAdSuccess() {
  UMManager& um = UMManager::Instance();
  um.CallUm("RewardAdPlayFinish");
  um.CallUm("Finish_" + AdSceneName(m_CurAdId));
  // Scene 3, for example, sends {5, 3}.
  ControllerManager::Instance().SendMessage("TaskCtr", "Tick", {kWatchedAdsTaskType, m_CurAdId});
  um.ReportTamselEvent(TamselEvent::adv_action, AdSceneName(m_CurAdId));
  um.ReportKuaishouEvent(KuaishouEvent::Actionflow, {"5", TwoDigits(m_CurAdId)});
  skinFullAd = true;
}

void AdManager::AdUpDate(float delayTime) { AdUtils::AdUpDate(delayTime); }

void AdManager::ShowFullAd(int) { AdUtils::ShowFullAd(); }

void AdManager::ShowBanner() { AdUtils::ShowBanner(); }

void AdManager::HideBanner() { AdUtils::HideBanner(); }

void AdManager::ShowSplash() { AdUtils::ShowSplash(); }

}  // namespace Orvane
