#pragma once

#include <vector>

#include "data/BigNumber.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// The advertisement scenes of the boosts (numbered as the ad layer numbers them).
enum class AdScene { DoubleOutput = 3, PopSpeedUp = 4, PopDoubleXp = 5 };

// The three boosts earned by watching advertisements and the clocks that decide when each is
// offered: the gold-doubling boost, the alternating side offer (speed-up or double experience)
// and the floating prop.
class OVAd {
 public:
  static constexpr int D_mul = 2;
  static constexpr float SpeedMul = 0.6f;
  static constexpr int XpMul = 2;

  float tick = 0.0f;
  std::vector<int> doubleTime{300, 900};
  int curState = 0;
  int timer = 0;
  std::vector<AdScene> adTypes{AdScene::PopSpeedUp, AdScene::PopDoubleXp};
  int curRightAd = 0;
  float adTimer = 0.0f;
  bool isShow = false;
  float adAppTimer = 0.0f;
  int Flutter_mul = 0;
  float FlutteradTimer = -10.0f;
  bool ISShowFlutter = false;
  int FlutterContinueTime = 20;

  engine::Delegate<void(int, int)> D_OnShowAd;
  engine::Delegate<void(int)> D_BackTime;
  engine::Delegate<void(bool, AdScene)> OnCurRightAdShow;
  engine::Delegate<void(float)> OnFillUpdate;
  engine::Delegate<void(AdScene, float)> OnAdBackTime;
  // Stands for the event-center message "FlutterPropEffect", carrying how long the prop stays.
  engine::Delegate<void(int)> FlutterPropEffect;

  void Start();
  void UpdateAd(float delay);
  void DoubleAdEnable();
  void RightAdEnable(AdScene scene);
  void RightAdSpeedBuff(float seconds);
  void FultterAdEnable();
  BigNumber& GetFultterGoldReward(BigNumber& amount) const;

  bool ISDoubelEnable() const { return timer > 0; }
  bool IsSpeedEnable() const { return adTimer > 0 && adTypes[curRightAd] == AdScene::PopSpeedUp; }
  bool IsDoubleXPEnable() const {
    return adTimer > 0 && adTypes[curRightAd] == AdScene::PopDoubleXp;
  }
  float GetadAppTimer() const { return (10.0f - adAppTimer) / 10.0f; }
  // A doubling step is on offer (DoubleAdEnable would start it).
  bool HasDoubleOffer() const { return curState < static_cast<int>(doubleTime.size()); }

 private:
  void DoublingSecond();
  void SideOfferStep(float delay);
  void FlutterStep(float delay);
};

}  // namespace Orvane
