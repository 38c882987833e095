/*
 * Runs three independent advertisement clocks from one frame call: the doubling boost in whole
 * seconds, the side offer and the floating prop in fractions. Each clock changes its state and
 * tells listeners through delegates. The reward methods extend a boost or reset an offer, and the
 * next UpdateAd carries on from there.
 */
#include "economy/OVAd.h"

#include <algorithm>

#include "config/OVGameConfig.h"

namespace Orvane {

namespace {
// Seconds a side offer stays on screen.
constexpr float kSideOfferShown = 10.0f;
// Seconds of boost one watched side offer gives.
constexpr float kSideBoost = 60.0f;
}  // namespace

void OVAd::Start() { D_OnShowAd.Invoke(doubleTime[static_cast<std::size_t>(curState)], D_mul); }

void OVAd::UpdateAd(float delay) {
  tick += delay;
  if (tick >= 1.0f) {
    // Subtracting rather than zeroing keeps the remainder: two frames of 0.7 s give 1.4, one
    // second is counted and 0.4 stays.
    tick -= 1.0f;
    DoublingSecond();
  }
  SideOfferStep(delay);
  FlutterStep(delay);
}

void OVAd::DoublingSecond() {
  if (timer <= 0) return;
  timer -= 1;
  D_BackTime.Invoke(timer);
  if (timer == 0) {
    curState = 0;
    D_OnShowAd.Invoke(doubleTime[0], D_mul);
  }
}

// Steps add up while the boost runs: the first gives 300 s and announces 900, a second taken at
// once makes 1200 s. Then nothing is on offer until the timer reaches 0 and DoublingSecond returns
// to the first step.
void OVAd::DoubleAdEnable() {
  if (!HasDoubleOffer()) return;
  timer += doubleTime[static_cast<std::size_t>(curState)];
  if (curState < static_cast<int>(doubleTime.size()) - 1) {
    D_OnShowAd.Invoke(doubleTime[static_cast<std::size_t>(curState) + 1], D_mul);
  }
  curState += 1;
}

void OVAd::SideOfferStep(float delay) {
  // While a side boost runs the offer clock stands still, so no new offer can switch curRightAd,
  // which also tells which boost is active.
  if (adTimer > 0) {
    adTimer -= delay;
    OnAdBackTime.Invoke(adTypes[static_cast<std::size_t>(curRightAd)], adTimer);
    return;
  }
  adAppTimer += delay;
  if (isShow) {
    OnFillUpdate.Invoke(adAppTimer / kSideOfferShown);
    if (adAppTimer >= kSideOfferShown) {
      OnCurRightAdShow.Invoke(false, adTypes[static_cast<std::size_t>(curRightAd)]);
      adAppTimer = 0;
      isShow = false;
    }
  } else if (adAppTimer >= static_cast<float>(OVGameConfig::AdRightPopupTime)) {
    isShow = true;
    adAppTimer = 0;
    // The index flips before the offer is shown; starting from 0, the first offer is entry 1,
    // double experience.
    curRightAd = curRightAd == 0 ? 1 : 0;
    OnCurRightAdShow.Invoke(true, adTypes[static_cast<std::size_t>(curRightAd)]);
  }
}

void OVAd::FlutterStep(float delay) {
  FlutteradTimer += delay;
  if (ISShowFlutter) {
    if (FlutteradTimer >= static_cast<float>(FlutterContinueTime)) {
      ISShowFlutter = false;
      Flutter_mul += 1;
      FlutteradTimer = 0;
    }
  } else if (FlutteradTimer >= static_cast<float>(OVGameConfig::AdFlutterPopupTime)) {
    ISShowFlutter = true;
    FlutteradTimer = 0;
    FlutterPropEffect.Invoke(FlutterContinueTime);
  }
}

void OVAd::RightAdEnable(AdScene) {
  isShow = false;
  adAppTimer = 0;
  adTimer += kSideBoost;
}

void OVAd::RightAdSpeedBuff(float seconds) {
  curRightAd = 0;
  isShow = false;
  adAppTimer = 0;
  adTimer += seconds;
  OnCurRightAdShow.Invoke(false, AdScene::PopSpeedUp);
}

void OVAd::FultterAdEnable() {
  Flutter_mul = 0;
  FlutteradTimer = 0;
  ISShowFlutter = false;
}

BigNumber& OVAd::GetFultterGoldReward(BigNumber& amount) const {
  // Each prop left to expire adds half to the reward, up to five: after 3 the factor is 2.5, and
  // from 5 on it stays 3.5.
  amount.Multiple(static_cast<float>(std::min(Flutter_mul, 5)) * 0.5f + 1.0f);
  return amount;
}

}  // namespace Orvane
