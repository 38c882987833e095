#pragma once

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

class AdVideoOverlay;

// The desktop stand-in for the ad-mediation SDK's rewarded videos. A load takes a few seconds
// of real time and ends in an availability report (false when the setting "ad_no_fill" is on).
// Showing puts a full-screen "video" overlay over everything ("AdVideo" in the persistent
// scene) with a countdown; watched to the end it reports rewarded, then closed; its close
// button ends it early with closed only. After a show the next video loads by itself.
// Times are real time, so they run on while the game's clock is stopped for the ad.
class DesktopVideoSdk {
 public:
  static constexpr const char* kOverlayName = "AdVideo";

  DesktopVideoSdk();
  ~DesktopVideoSdk();
  DesktopVideoSdk(const DesktopVideoSdk&) = delete;
  DesktopVideoSdk& operator=(const DesktopVideoSdk&) = delete;

  // Starts the SDK on the current engine and loads the first video.
  void Init(const std::string& appKey);
  // Logs the integration check.
  void ValidateIntegration() const;
  bool IsInitialized() const { return initialized_; }
  bool IsRewardedVideoAvailable() const { return available_; }
  bool IsShowing() const { return overlay_.Get() != nullptr; }
  // Starts a load unless a video is ready or loading.
  void LoadRewardedVideo();
  void ShowRewardedVideo(const std::string& placement);
  // While the application is paused the countdown and the loads stand still.
  void OnApplicationPause(bool paused);

  engine::Delegate<void()> onRewardedVideoAdOpened;
  engine::Delegate<void()> onRewardedVideoAdClosed;
  engine::Delegate<void(bool)> onRewardedVideoAvailabilityChanged;
  engine::Delegate<void()> onRewardedVideoAdRewarded;
  engine::Delegate<void(const std::string&)> onRewardedVideoAdShowFailed;

 private:
  void Tick(float unscaledSeconds);
  void Finish(bool rewarded);

  engine::Connection tick_;
  bool initialized_ = false;
  bool available_ = false;
  bool loading_ = false;
  bool paused_ = false;
  float loadTimer_ = 0.0f;
  engine::ui::TrackedRef<AdVideoOverlay> overlay_;
};

}  // namespace Orvane
