#include "hud/widgets/ButtonFlashEffect.h"

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void ButtonFlashEffect::OnEnable() {
  engine::Node* strip = flasher.Get();
  if (!strip) return;
  const float width = engine::ui::RectTransform::Of(node())->Size().x + 200.0f;
  // The strip waits off the element for the delay's share of the run, then crosses it.
  const float lead = width * delayTime / tweenTime;
  engine::Vector3 p = strip->LocalPosition();
  p.x = -(width / 2.0f + lead);
  strip->SetLocalPosition(p);
  m_tween = engine::tween::LocalMoveX(*strip, width + lead, tweenTime + delayTime)
                .SetEase(engine::tween::Ease::InQuad)
                .SetLoops(-1, engine::tween::LoopType::Restart);
}

void ButtonFlashEffect::OnDisable() { m_tween.Kill(); }

}  // namespace Orvane
