#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace Orvane {

// The entry point of rewarded videos for the windows: a request with an ad scene id and a
// reward callback; the reward comes on the frame after the video paid out, followed by the
// success bookkeeping (analytics, the task tick for watched ads).
class AdManager : public Singleton<AdManager> {
 public:
  bool AdActive = true;
  int m_CurAdId = 0;
  bool skinFullAd = false;
  float fulladTimer = 0.0f;

  // The start-up state of the ad layer: the empty player, with the game's hooks installed.
  void Init();
  // Picks the player named adChannel in the channel's registry (else the first registered)
  // and initialises the ad layer with it and the game's hooks.
  void Init(const std::string& adChannel);
  void ShowRewardAd(int adId, std::function<void()> onAdSuccess);
  void AdUpDate(float delayTime);

  void ShowFullAd(int countrys);
  void ShowBanner();
  void HideBanner();
  void ShowSplash();
  void SetAdActive(bool active) { AdActive = active; }

 private:
  void ShowVideoAdSuccess();
};

}  // namespace Orvane
