/*
 * Links three views to the event centre: one answers touches with a burst or a ring, the other two
 * play a particle burst for gold and for diamonds. Each AddListening returns early while already
 * connected, so repeated calls do not play an effect twice. The handlers capture `this`, so the
 * connections must end with the component, which OnDestroy sees to.
 */
#include "scene/effects/ClickEffectView.h"

#include "core/EventCenter.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "scene/effects/ParticlePlayControll.h"

namespace Orvane {

void ClickEffectView::AddListening() {
  if (listening_.Count() > 0) return;
  listening_ += EventCenter::AddListener<engine::Vector3>(
      EGameEvent::ClickEffectPlay, [this](const engine::Vector3& p) { Play(p); });
  listening_ += EventCenter::AddListener<engine::Vector3>(
      EGameEvent::BtnClickEffectPlay, [this](const engine::Vector3& p) { BtnPlay(p); });
}

void ClickEffectView::RemoveListening() { listening_.Disconnect(); }

// Placing the effect and playing it depend on separate pointers, so either can be absent without
// stopping the other.
void ClickEffectView::Play(engine::Vector3 p) {
  if (SceneClickEffect) {
    // The screen point in the layer's own units, whatever the canvas scaler does with the
    // screen's shape.
    engine::Node* layer = SceneClickEffect->Parent() ? SceneClickEffect->Parent() : &node();
    engine::ui::RectTransform::Of(*SceneClickEffect)
        ->SetAnchoredPosition(engine::ui::RectTransform::ScreenToLocalOf(*layer, {p.x, p.y}));
  }
  if (!SceneEffect) return;
  SceneEffect->Play(true);
  SceneEffect->SetScale(kSceneScale);
}

void ClickEffectView::BtnPlay(engine::Vector3 p) {
  if (!BtnUIClickEffect) return;
  BtnUIClickEffect->SetActive(true);
  BtnUIClickEffect->SetPosition(p);
  if (BtnUIAnimator) BtnUIAnimator->Play(kClickState, 0.0f);
  // Removes tweens still acting on the ring's node, so that none left from before goes on changing
  // it after this press.
  engine::tween::Kill(*BtnUIClickEffect);
}

void GoldBigEffectView::AddListening() {
  if (listening_.Connected()) return;
  listening_ = EventCenter::AddListener<>(EGameEvent::BigGoldEffectPlay, [this] { Play(); });
}

// FlutterPropEffect reaches this too, through the BigGoldEffectPlay event it broadcasts after
// paying its reward.
void GoldBigEffectView::Play() {
  if (!goldEffect) return;
  goldEffect->Play(true);
  goldEffect->SetScale(kScale);
}

void DiamondBigEffectView::AddListening() {
  if (listening_.Connected()) return;
  listening_ = EventCenter::AddListener<>(EGameEvent::BigDiamondEffectPlay, [this] { Play(); });
}

// Sets no scale of its own, unlike the gold burst.
void DiamondBigEffectView::Play() {
  if (DiamondEffect) DiamondEffect->Play(true);
}

}  // namespace Orvane
