#pragma once

#include <memory>

#include "engine/core/Connection.h"
#include "services/ads/DesktopVideoSdk.h"
#include "services/ads/IADPlayer.h"

namespace Orvane {

// The player over the ad-mediation SDK (on desktop, DesktopVideoSdk). Rewarded-video readiness
// arrives only through the SDK's availability event.
class IsAdPlayer : public IADPlayer {
 public:
  IsAdPlayer();

  // Initialises the SDK with the application key (setting "ad_app_key"), validates the
  // integration and forwards its rewarded-video events to AdUtils.
  void Init(bool showSplash) override;
  // Asks the SDK to load; never ready at once.
  bool LoadRewardAD() override;
  // Shows a video when the SDK has one; else nothing happens.
  void ShowRewardAD(int id) override;
  void CheckRewardAD() override {}
  void LoadFullScreenAD() override {}
  void ShowFullScreenAD() override {}
  void ShowSplash() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void OnApplicationPause(bool isPause) override { sdk_->OnApplicationPause(isPause); }

  DesktopVideoSdk& Sdk() { return *sdk_; }

 private:
  std::unique_ptr<DesktopVideoSdk> sdk_;
  engine::Connections sdkEvents_;
};

}  // namespace Orvane
