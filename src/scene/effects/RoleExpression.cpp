/*
 * Runs one bubble from pop-up to shrinking. SetDate binds the figure, sets the icon and starts
 * both tweens; LateUpdate keeps the bubble over the figure until the shrink ends or the figure is
 * gone.
 */
#include "scene/effects/RoleExpression.h"

#include <string>

#include "core/UIRes.h"
#include "core/ui/UIUtils.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/figures/SceneCustomer.h"

namespace Orvane {

void RoleExpression::SetDate(SceneCustomer& figure) {
  customer = &figure;
  customerLife_ = figure.LifeToken();
  if (Icon) {
    Icon->SetSprite(
        UIRes::LoadSpriteResources(std::to_string(static_cast<int>(figure.expressionType)), true));
  }
  tweenFinish = false;
  engine::Node* pop = rectScale ? rectScale : GetNode();
  // Ends any earlier pop or shrink, which would otherwise pull at the same scale.
  engine::tween::Kill(*pop);
  pop->SetLocalScale(engine::Vector3::zero());
  engine::tween::Scale(*pop, 1.0f, kPopSeconds);
  // Both delays count from now: full size at 0.3 seconds, shrinking from 4.4, finished at 4.7.
  engine::tween::Scale(*pop, 0.0f, kPopSeconds).SetDelay(kHoldSeconds).OnComplete([this] {
    tweenFinish = true;
    customer = nullptr;
  });
  LateUpdate();
}

void RoleExpression::LateUpdate() {
  if (tweenFinish || !customer || customerLife_.expired() || !rect || !rectTransform) return;
  engine::ui::RectTransform::Of(*rectTransform)
      ->SetAnchoredPosition(UIUtils::WorldToUIAnchPos(customer->node(), *rect, v));
}

}  // namespace Orvane
