/*
 * Runs one showing of the drifting reward prop at a time. The FlutterPropEffect event starts it
 * through Play, which places the prop, writes its label and starts the drift. It ends either in
 * Rewarded, reached from Tap once the advertisement grants the reward, or in Update when the time
 * is up. Both go through Close, and obj's active flag is what tells whether a showing is running.
 * InIt must come first, since without gameCtr nothing is paid.
 */
#include "scene/effects/FlutterPropEffect.h"

#include <algorithm>
#include <vector>

#include "config/OVGameConfig.h"
#include "core/EventCenter.h"
#include "data/NumUtils.h"
#include "economy/OVAd.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "services/ads/AdManager.h"

namespace Orvane {

void FlutterPropEffect::InIt(KTGameCtr& ctr) {
  gameCtr = &ctr;
  ad = KTGameCtr::OVad;
  // The check on tap_ keeps a second InIt from adding another handler, which would ask for two
  // advertisements per tap.
  if (btn && !tap_.Connected()) tap_ = btn->onClick.Add([this] { Tap(); });
}

void FlutterPropEffect::AddListening() {
  if (listening_.Connected()) return;
  listening_ = EventCenter::AddListener<int>(EGameEvent::FlutterPropEffect,
                                             [this](const int& seconds) { Play(seconds); });
}

void FlutterPropEffect::RemoveListening() { listening_.Disconnect(); }

void FlutterPropEffect::OnDestroy() {
  RemoveListening();
  tap_.Disconnect();
  drift_.Kill();
}

bool FlutterPropEffect::Showing() const { return obj && obj->ActiveSelf(); }

void FlutterPropEffect::Play(int time) {
  if (!obj) return;
  Existtime = time;
  timer = 0.0f;
  // The layer is the whole screen: the prop starts above its top and drifts from side to side
  // down past its bottom.
  const engine::Vector2 size = engine::ui::RectTransform::Of(node())->Size();
  const int w = static_cast<int>(size.x) / 4;
  const int h = static_cast<int>(size.y);
  drift_.Kill();
  obj->SetLocalScale(engine::Vector3::one());
  obj->SetLocalPosition({0.0f, static_cast<float>(h / 2 + 200), 0.0f});
  pos = obj->LocalPosition();
  obj->SetActive(true);
  // Makes big() read the player's level anew for this showing.
  UserLv = -1;
  if (GoldText) GoldText->SetText(NumUtils::SimpleToNormalValue(big()));
  const auto fw = static_cast<float>(w);
  // On a layer of 1080 by 1920, w is 270 and h is 1920: the prop starts at y 1160, swings between
  // x 270 and -270 at y 800, 420, 0, -420 and -800, and ends at y -1220.
  std::vector<engine::Vector3> points = {{fw, static_cast<float>(h / 2 - 160), 0},
                                         {-fw, static_cast<float>(h / 4 - 60), 0},
                                         {fw, 0, 0},
                                         {-fw, static_cast<float>(60 - h / 4), 0},
                                         {fw, static_cast<float>(160 - h / 2), 0},
                                         {-fw, static_cast<float>(-h / 2 - 260), 0}};
  engine::tween::PathOptions options;
  options.local = true;
  options.mode = engine::tween::PathMode::Sidescroller2D;
  options.resolution = 10;
  engine::Node* prop = obj;
  const engine::Vector3 start = pos;
  // A time of zero or less still gives the path a length of one second.
  drift_ = engine::tween::LocalPath(*obj, std::move(points), static_cast<float>(std::max(time, 1)),
                                    std::move(options))
               .SetEase(engine::tween::Ease::Linear)
               .OnComplete([prop, start] { prop->SetLocalPosition(start); });
}

// The level is read once and kept until Close, so levelling up during a showing does not change
// the reward. The index is clamped: with three rewards, level 7 uses index 2, and a level still at
// -1 uses index 0.
BigNumber FlutterPropEffect::big() {
  if (UserLv < 0 && gameCtr && gameCtr->IsBuilt()) UserLv = gameCtr->Data().UserGameData().Level;
  const auto& rewards = OVGameConfig::GetOVManagerConfig().GoldReward;
  if (rewards.empty() || !ad) return BigNumber();
  const auto index =
      static_cast<std::size_t>(std::clamp(UserLv, 0, static_cast<int>(rewards.size()) - 1));
  // The factor multiplies the amount it is given: each call starts from a fresh copy of the
  // table's reward, so the label and the payout agree however often it is read.
  BigNumber amount = NumUtils::Parse(rewards[index]);
  return ad->GetFultterGoldReward(amount);
}

void FlutterPropEffect::Tap() {
  if (!Showing()) return;
  AdManager::Instance().ShowRewardAd(kAdPlacement, [this, life = LifeToken()] {
    // The advertisement can finish after this component is gone; the token shows that before
    // `this` is touched.
    if (life.expired()) return;
    Rewarded();
  });
}

void FlutterPropEffect::Rewarded() {
  // Paid once: a second grant for the same showing finds the prop gone.
  if (!Showing() || !gameCtr || !gameCtr->IsBuilt()) return;
  // Paid before Close, which forgets UserLv; after it big() could read a newer level than the
  // label was written for.
  gameCtr->Data().UserGameData().AddGold(big());
  if (ad) {
    ad->Flutter_mul = 0;
    ad->FlutteradTimer = 0.0f;
    ad->ISShowFlutter = false;
  }
  Close();
  EventCenter::Broadcast(EGameEvent::BigGoldEffectPlay);
}

// Hiding the prop first makes Showing() false, which also stops Update's count. The tweens are
// killed before the position and scale are restored, so none can move the prop off its start
// again.
void FlutterPropEffect::Close() {
  if (!obj) return;
  obj->SetActive(false);
  drift_.Kill();
  engine::tween::Kill(*obj);
  obj->SetLocalPosition(pos);
  obj->SetLocalScale(engine::Vector3::one());
  UserLv = -1;
}

void FlutterPropEffect::Update() {
  if (!Showing()) return;
  timer += engine::Time::DeltaTime();
  // The drift lasts the same number of seconds for times of at least one, so the prop is closed
  // about when it has passed the bottom.
  if (timer >= static_cast<float>(Existtime)) Close();
}

}  // namespace Orvane
