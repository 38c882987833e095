#pragma once

#include <functional>
#include <memory>

#include "services/ads/IADPlayer.h"

namespace Orvane {

// The ad state machine: whether a rewarded video (and an interstitial) is ready, reloading
// after failures with growing delays (2, 4, 8 … 64 s), pausing the game while an ad is on
// screen, and delivering the reward on the frame after the SDK granted it. Player events may
// arrive at any time between frames; they only set flags and call the pause/continue hooks.
class AdUtils {
 public:
  using Callback = std::function<void()>;

  // The start-up state: an empty player, no video ready, no pending request, no hooks, every
  // retry clock at its initial value.
  static void Init();
  // Installs the hooks without changing the player.
  static void SetCallbacks(Callback onPlayRewardFail, Callback onFullAdShow, Callback onAdShow,
                           Callback onAdHide);
  // Takes the player and the hooks, initialises the player, then loads a rewarded video and an
  // interstitial.
  static void Init(std::shared_ptr<IADPlayer> player, bool splashAd, Callback onPlayRewardFail,
                   Callback onFullAdShow, Callback onAdShow, Callback onAdHide);

  // Remembers the request; without a ready video runs the reward-failure hook, else asks the
  // player to show one.
  static void ShowRewardAd(int adId, Callback onAdSuccess);
  static void AdUpDate(float delayTime);
  static void OnApplicationPause(bool isPause);

  static void ShowFullAd();
  static void ShowBanner();
  static void HideBanner();
  static void ShowSplash();

  // --- events from the player ------------------------------------------------------------
  static void LoadRewardVideoAdScc();
  static void OnLoadRewardAdError();
  static void OnRewardShowFail();
  static void OnRewardAdShow() { OnAdShow(); }
  static void OnAdShow();
  // The SDK granted the reward: delivered by the next frame update, which also reloads.
  static void Rewarded();
  static void RewardClosed() { OnADClose(); }
  static void OnADClose();
  static void LoadFullScreenAdScc();
  static void OnLoadFullAdError();
  static void OnFullAdShow();
  static void OnFulladClose();

  static IADPlayer* Player() { return m_adPlayer.get(); }

  static inline Callback OnAdSuccess;
  static inline int m_CurAdId = 0;
  static inline bool RewardVideoAdLoaded = false;
  static inline bool LoadRewardAdError = false;
  static inline float rewardRetryTimer = 0.0f;
  static inline float rewardRetryTime = 2.0f;
  static inline int rewardRetryAttempt = 0;
  static inline bool reward = false;
  static inline bool closed = false;
  static inline float checkRewardAdTimer = 0.0f;
  static inline bool FullScreenVideoAdLoaded = false;
  static inline bool LoadFullAdError = false;
  static inline float fullRetryTimer = 0.0f;
  static inline float fullRetrytime = 2.0f;
  static inline int fullRetryAttemp = 0;
  static inline bool bannerShowed = false;

 private:
  static void Run(const Callback& callback) {
    if (callback) callback();
  }
  static float BackOff(int attempt);

  static inline std::shared_ptr<IADPlayer> m_adPlayer;
  static inline Callback onRewardAdFail;
  static inline Callback onFullAdShow;
  static inline Callback onAdShow;
  static inline Callback onAdHide;
};

}  // namespace Orvane
