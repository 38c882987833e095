#pragma once

#include "services/ads/IADPlayer.h"

namespace Orvane {

// The player until permissions are granted: shows nothing; a load reports ready.
class EmptyAdPlayer : public IADPlayer {
 public:
  void Init(bool) override {}
  bool LoadRewardAD() override { return true; }
  void ShowRewardAD(int) override {}
  void CheckRewardAD() override {}
  void LoadFullScreenAD() override {}
  void ShowFullScreenAD() override {}
  void ShowSplash() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void OnApplicationPause(bool) override {}
};

}  // namespace Orvane
