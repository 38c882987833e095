/*
 * Simulates an ad SDK with a load timer and an overlay. Init hooks Tick into the frame update and
 * starts the first load; Tick ends a load and reports availability. ShowRewardedVideo uses up the
 * ready video, and Finish reports the result and starts the next load.
 */
#include "services/ads/DesktopVideoSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdVideoOverlay.h"

namespace Orvane {

DesktopVideoSdk::DesktopVideoSdk() = default;

DesktopVideoSdk::~DesktopVideoSdk() {
  // The overlay's callback captures this object, so it is dropped before the node is destroyed; a
  // later report would reach a dead SDK.
  if (AdVideoOverlay* overlay = overlay_.Get()) {
    overlay->Forget();
    engine::Node::Destroy(overlay->GetNode());
  }
}

void DesktopVideoSdk::Init(const std::string& appKey) {
  AdSettings::Declare();
  tick_ = engine::Engine::Current().AddFrameHook(
      engine::FramePhase::Update, [this](float) { Tick(engine::Time::UnscaledDeltaTime()); });
  initialized_ = true;
  engine::Log::Info("ad sdk: initialised with application key " + appKey);
  LoadRewardedVideo();
}

void DesktopVideoSdk::ValidateIntegration() const {
  engine::Log::Info("ad sdk: integration valid (desktop rewarded-video player)");
}

void DesktopVideoSdk::LoadRewardedVideo() {
  if (!initialized_ || available_ || loading_) return;
  loading_ = true;
  loadTimer_ = static_cast<float>(engine::Settings::GetNumber(AdSettings::kLoadSeconds));
}

void DesktopVideoSdk::ShowRewardedVideo(const std::string& placement) {
  // A refused show leaves the state untouched and answers with the failure event alone.
  if (!available_ || IsShowing()) {
    onRewardedVideoAdShowFailed.Invoke("no rewarded video is ready");
    return;
  }
  available_ = false;
  engine::Log::Info("ad sdk: showing a rewarded video for " + placement);
  const float seconds = static_cast<float>(engine::Settings::GetNumber(AdSettings::kVideoSeconds));
  AdVideoOverlay* overlay =
      AdVideoOverlay::Create(seconds, [this](bool watched) { Finish(watched); });
  // Carries over a pause that began before the overlay existed.
  overlay->SetPaused(paused_);
  overlay_ = overlay;
  onRewardedVideoAdOpened.Invoke();
}

void DesktopVideoSdk::OnApplicationPause(bool paused) {
  paused_ = paused;
  if (AdVideoOverlay* overlay = overlay_.Get()) overlay->SetPaused(paused);
}

void DesktopVideoSdk::Finish(bool rewarded) {
  // Cleared first, so handlers of the two events below already see IsShowing as false.
  overlay_.Reset();
  if (rewarded) onRewardedVideoAdRewarded.Invoke();
  onRewardedVideoAdClosed.Invoke();
  LoadRewardedVideo();
}

void DesktopVideoSdk::Tick(float unscaledSeconds) {
  if (!loading_ || paused_) return;
  loadTimer_ -= unscaledSeconds;
  if (loadTimer_ > 0.0f) return;
  // Reset before the report, so a handler may start another load at once. After a no-fill nothing
  // reloads here; AdUtils does that through its back-off.
  loading_ = false;
  available_ = !engine::Settings::GetBool(AdSettings::kNoFill);
  if (!available_) engine::Log::Info("ad sdk: no rewarded video to fill");
  onRewardedVideoAvailabilityChanged.Invoke(available_);
}

}  // namespace Orvane
