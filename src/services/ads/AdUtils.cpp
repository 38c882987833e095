/*
 * Keeps the readiness, retry and reward state of the ads in static members shared by the game's
 * requests, the player's events and the frame update. Player events mostly set flags; AdUpDate
 * later turns those flags into reloads and reward callbacks. One of the Init overloads has to run
 * before the update or a show call, since these use the player without a null check.
 */
#include "services/ads/AdUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "services/ads/EmptyAdPlayer.h"

namespace Orvane {

namespace {

constexpr float kCheckRewardSeconds = 30.0f;
constexpr int kMaxBackOffExponent = 6;

}  // namespace

// Gives 2 to the power of the attempt number, capped at 6: attempt 1 waits 2 s, attempt 3 waits 8
// s, and attempt 6 or later waits 64 s.
float AdUtils::BackOff(int attempt) {
  return std::pow(2.0f, static_cast<float>(std::min(kMaxBackOffExponent, attempt)));
}

void AdUtils::Init() {
  OnAdSuccess = nullptr;
  onRewardAdFail = onFullAdShow = onAdShow = onAdHide = nullptr;
  m_CurAdId = 0;
  RewardVideoAdLoaded = LoadRewardAdError = reward = closed = false;
  rewardRetryTimer = 0.0f;
  rewardRetryTime = 2.0f;
  rewardRetryAttempt = 0;
  checkRewardAdTimer = 0.0f;
  FullScreenVideoAdLoaded = LoadFullAdError = bannerShowed = false;
  fullRetryTimer = 0.0f;
  fullRetrytime = 2.0f;
  fullRetryAttemp = 0;
  m_adPlayer = std::make_shared<EmptyAdPlayer>();
  m_adPlayer->Init(false);
}

void AdUtils::SetCallbacks(Callback onPlayRewardFail, Callback onFullShow, Callback onShow,
                           Callback onHide) {
  onRewardAdFail = std::move(onPlayRewardFail);
  onFullAdShow = std::move(onFullShow);
  onAdShow = std::move(onShow);
  onAdHide = std::move(onHide);
}

void AdUtils::Init(std::shared_ptr<IADPlayer> player, bool splashAd, Callback onPlayRewardFail,
                   Callback onFullShow, Callback onShow, Callback onHide) {
  // The hooks go in before the player starts, so an event raised during its Init already finds
  // them.
  SetCallbacks(std::move(onPlayRewardFail), std::move(onFullShow), std::move(onShow),
               std::move(onHide));
  m_adPlayer = player ? std::move(player) : std::make_shared<EmptyAdPlayer>();
  m_adPlayer->Init(splashAd);
  // A player that reports readiness only by event returns false here; LoadRewardVideoAdScc then
  // sets the flag later.
  RewardVideoAdLoaded = m_adPlayer->LoadRewardAD();
  m_adPlayer->LoadFullScreenAD();
}

void AdUtils::ShowRewardAd(int adId, Callback onAdSuccess) {
  m_CurAdId = adId;
  OnAdSuccess = std::move(onAdSuccess);
  if (!RewardVideoAdLoaded) {
    Run(onRewardAdFail);
    return;
  }
  m_adPlayer->ShowRewardAD(adId);
}

void AdUtils::AdUpDate(float delayTime) {
  checkRewardAdTimer += delayTime;
  if (LoadRewardAdError) {
    rewardRetryTimer += delayTime;
    // The clock runs only while an error is pending, and the flag is cleared before the new load,
    // so one failure leads to one retry. Another failure has to arrive as an event to start the
    // next, longer wait.
    if (rewardRetryTimer > rewardRetryTime) {
      LoadRewardAdError = false;
      rewardRetryTimer = 0.0f;
      RewardVideoAdLoaded = m_adPlayer->LoadRewardAD();
    }
  }
  if (LoadFullAdError) {
    fullRetryTimer += delayTime;
    if (fullRetryTimer > fullRetrytime) {
      LoadFullAdError = false;
      fullRetryTimer = 0.0f;
      FullScreenVideoAdLoaded = false;
      m_adPlayer->LoadFullScreenAD();
    }
  }
  if (checkRewardAdTimer > kCheckRewardSeconds) {
    checkRewardAdTimer = 0.0f;
    m_adPlayer->CheckRewardAD();
  }
  if (reward) {
    // A reward callback may start the next request; that one keeps its own callback.
    Callback success = std::exchange(OnAdSuccess, nullptr);
    reward = false;
    Run(success);
  }
  // Handled after the payout, so the callback has already been taken when the next video is
  // requested.
  if (closed) {
    closed = false;
    RewardVideoAdLoaded = false;
    LoadRewardAdError = true;
    // A zero wait makes the error branch above ask again on the next update with a positive delta,
    // without the usual back-off.
    rewardRetryTime = 0.0f;
    RewardVideoAdLoaded = m_adPlayer->LoadRewardAD();
    reward = false;
  }
}

void AdUtils::OnApplicationPause(bool isPause) {
  if (m_adPlayer) m_adPlayer->OnApplicationPause(isPause);
}

void AdUtils::ShowFullAd() {
  if (!LoadFullAdError) m_adPlayer->ShowFullScreenAD();
}

void AdUtils::ShowBanner() {
  if (bannerShowed) return;
  bannerShowed = true;
  m_adPlayer->ShowBanner();
}

void AdUtils::HideBanner() {
  if (!bannerShowed) return;
  bannerShowed = false;
  m_adPlayer->HideBanner();
}

void AdUtils::ShowSplash() { m_adPlayer->ShowSplash(); }

void AdUtils::LoadRewardVideoAdScc() {
  RewardVideoAdLoaded = true;
  rewardRetryAttempt = 0;
}

void AdUtils::OnLoadRewardAdError() {
  RewardVideoAdLoaded = false;
  LoadRewardAdError = true;
  ++rewardRetryAttempt;
  rewardRetryTime = BackOff(rewardRetryAttempt);
}

void AdUtils::OnRewardShowFail() { Run(onRewardAdFail); }

void AdUtils::OnAdShow() { Run(onAdShow); }

// Sets both flags, so the next AdUpDate pays out and then reloads, while the game resumes right
// away. DesktopVideoSdk raises its closed event after this one, which runs onAdHide again, so that
// hook must tolerate a repeated call.
void AdUtils::Rewarded() {
  reward = true;
  closed = true;
  Run(onAdHide);
}

// A close without a reward sets neither flag, so AdUpDate pays nothing.
void AdUtils::OnADClose() { Run(onAdHide); }

void AdUtils::LoadFullScreenAdScc() {
  FullScreenVideoAdLoaded = true;
  fullRetryAttemp = 0;
}

void AdUtils::OnLoadFullAdError() {
  FullScreenVideoAdLoaded = false;
  LoadFullAdError = true;
  ++fullRetryAttemp;
  fullRetrytime = BackOff(fullRetryAttemp);
}

void AdUtils::OnFullAdShow() { Run(onFullAdShow); }

// Borrows the load-failure path to schedule the next interstitial. After a successful load the
// attempt count is 0, so the reload follows about 2 s after the close.
void AdUtils::OnFulladClose() {
  Run(onAdHide);
  OnLoadFullAdError();
}

}  // namespace Orvane
