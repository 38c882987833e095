#pragma once

namespace Orvane {

// An advertisement player: the game's side of one ad SDK. Only rewarded videos are requested
// by the game; the interstitial, banner and splash operations complete the interface.
class IADPlayer {
 public:
  virtual ~IADPlayer() = default;
  virtual void Init(bool showSplash) = 0;
  // Whether a rewarded video is ready at once.
  virtual bool LoadRewardAD() = 0;
  virtual void ShowRewardAD(int id) = 0;
  virtual void CheckRewardAD() = 0;
  virtual void LoadFullScreenAD() = 0;
  virtual void ShowFullScreenAD() = 0;
  virtual void ShowSplash() = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void OnApplicationPause(bool isPause) = 0;
};

}  // namespace Orvane
