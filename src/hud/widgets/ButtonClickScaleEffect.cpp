/*
 * Press and release each replace the node's running scale tween with a new one, to 1.04 on press
 * and back to 1 on release.
 */
#include "hud/widgets/ButtonClickScaleEffect.h"

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

void ButtonClickScaleEffect::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
  engine::tween::Kill(node());
  node().SetLocalScale(engine::Vector3::one());
  engine::tween::Scale(node(), kPressedScale, kSeconds);
  if (IsNeedClickEffect) {
    EventCenter::Broadcast<engine::Vector3>(EGameEvent::BtnClickEffectPlay, node().Position());
  }
}

void ButtonClickScaleEffect::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
  // No reset to one here: the shrink starts from whatever scale the press had reached.
  engine::tween::Kill(node());
  engine::tween::Scale(node(), 1.0f, kSeconds);
}

}  // namespace Orvane
