/*
 * Starts an endless yoyo scale tween on enable and keeps its handle for the disable.
 */
#include "hud/widgets/ButtonScaleEffect.h"

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"

namespace Orvane {

void ButtonScaleEffect::OnEnable() {
  node().SetLocalScale(engine::Vector3::one());
  m_tween = engine::tween::Scale(node(), toScale, tweenTime)
                .SetDelay(delayTime)
                .SetEase(engine::tween::Ease::OutQuad)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void ButtonScaleEffect::OnDisable() {
  // The loop has no end of its own, so it is stopped before the scale is reset.
  m_tween.Kill();
  node().SetLocalScale(engine::Vector3::one());
}

}  // namespace Orvane
