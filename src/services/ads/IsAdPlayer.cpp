/*
 * Adapts DesktopVideoSdk to the player interface. Requests go down to the SDK, and its events come
 * back as calls to the static AdUtils functions.
 */
#include "services/ads/IsAdPlayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "services/ads/AdScenes.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdUtils.h"

namespace Orvane {

IsAdPlayer::IsAdPlayer() : sdk_(std::make_unique<DesktopVideoSdk>()) {}

void IsAdPlayer::Init(bool) {
  AdSettings::Declare();
  // The handlers are attached before the SDK's Init, which starts the first load, so no early
  // event is missed.
  sdkEvents_ += sdk_->onRewardedVideoAdOpened.Add([] { AdUtils::OnAdShow(); });
  sdkEvents_ += sdk_->onRewardedVideoAdClosed.Add([] { AdUtils::OnADClose(); });
  sdkEvents_ += sdk_->onRewardedVideoAvailabilityChanged.Add([](bool available) {
    if (available) {
      AdUtils::LoadRewardVideoAdScc();
    } else {
      AdUtils::OnLoadRewardAdError();
    }
  });
  sdkEvents_ += sdk_->onRewardedVideoAdRewarded.Add([] { AdUtils::Rewarded(); });
  sdkEvents_ += sdk_->onRewardedVideoAdShowFailed.Add([](const std::string& error) {
    engine::Log::Warning("rewarded video show failed: " + error);
    AdUtils::OnRewardShowFail();
  });
  sdk_->Init(engine::Settings::GetString(AdSettings::kAppKey));
  sdk_->ValidateIntegration();
}

bool IsAdPlayer::LoadRewardAD() {
  sdk_->LoadRewardedVideo();
  return false;
}

void IsAdPlayer::ShowRewardAD(int id) {
  // Without this test an unready SDK would raise its show-failed event, which runs the
  // reward-failure hook.
  if (sdk_->IsRewardedVideoAvailable()) sdk_->ShowRewardedVideo(AdSceneName(id));
}

}  // namespace Orvane
