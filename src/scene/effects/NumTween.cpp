/*
 * Shows a number over a world point and lets it rise and fade. Play moves an anchor node to the
 * point, sets the texts and starts the tweens; Place projects the anchor into the space of rect,
 * at the start and again on each update of the rise. The end of the rise sets tweenFinish, which
 * tells the owner that the number can be used again.
 */
#include "scene/effects/NumTween.h"

#include "config/OVGameConfig.h"
#include "core/ObjPool.h"
#include "core/ui/UIUtils.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "scene/effects/ParticlePlayControll.h"

namespace Orvane {

namespace {
constexpr float kRise = 100.0f;
constexpr float kRiseSeconds = 1.0f;
// Delay and fade add up to kRiseSeconds (0.8 + 0.2 = 1), so the label is fully faded just as the
// rise ends.
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShadowAlpha = 0.45f;
}  // namespace

engine::Node* NumTween::Anchor() {
  // The token, not the pointer, tells whether the anchor still exists; once it has expired, a new
  // root is made in the active scene.
  if (MovePos && !anchorLife_.expired()) return MovePos;
  engine::Scene* scene = engine::Engine::Current().ActiveScene();
  if (!scene) return nullptr;
  MovePos = scene->CreateRoot("NumTweenAnchor");
  anchorLife_ = MovePos->LifeToken();
  return MovePos;
}

void NumTween::OnDestroy() {
  // The anchor is a root of the scene, not a child of this object, so it has to be destroyed
  // separately.
  if (MovePos && !anchorLife_.expired()) engine::Node::Destroy(MovePos);
}

void NumTween::Place() {
  if (!rectTransform || !rect || !MovePos || anchorLife_.expired()) return;
  engine::ui::RectTransform::Of(*rectTransform)
      ->SetAnchoredPosition(UIUtils::WorldToUIAnchPos(*MovePos, *rect, {0.0f, 0.0f}));
}

void NumTween::Play(int id, const std::string& value, engine::Vector3 world, engine::Color color) {
  // Coins burst at the pay point, nudged towards the camera at the port and scattered a little
  // in a park.
  if (auto* coins = ObjPool::GetObj<ParticlePlayControll>(kGoldEffect)) {
    const float dz = id == OVGameConfig::DefaultPortID
                         ? -static_cast<float>(engine::Random::Range(2, 8))
                         : static_cast<float>(engine::Random::Range(-5, 6));
    coins->node().SetPosition({world.x, world.y + 5.0f, world.z + dz});
    coins->Play(true);
  }
  engine::Node* anchor = Anchor();
  // With no active scene tweenFinish is left as it was, so an idle number still counts as
  // finished.
  if (!anchor) return;
  anchor->SetPosition(world);
  if (text) {
    text->SetText(value);
    text->color = color;
  }
  if (shadow) {
    shadow->SetText(value);
    // The last fade took the alpha to 0, so a reused number needs it set again; the label gets its
    // alpha back with color.
    shadow->color.a = kShadowAlpha;
  }
  Place();
  tweenFinish = false;
  for (engine::ui::Text* label : {text, shadow}) {
    if (!label) continue;
    engine::tween::Kill(*label);
    engine::ui::Fade(*label, 0.0f, kFadeSeconds).SetDelay(kFadeDelay);
  }
  if (!Move) return;
  engine::tween::Kill(*Move);
  engine::Node* rising = Move;
  engine::tween::LocalMoveY(*Move, Move->LocalPosition().y + kRise, kRiseSeconds)
      .SetEase(engine::tween::Ease::OutQuad)
      .OnUpdate([this] { Place(); })
      .OnComplete([this, rising] {
        tweenFinish = true;
        // Takes off the 100 units that the rise added, so the next Play starts from the same
        // height.
        const engine::Vector3 p = rising->LocalPosition();
        rising->SetLocalPosition({p.x, p.y - kRise, p.z});
      });
}

}  // namespace Orvane
