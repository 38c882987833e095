/*
 * Shows a bubble for each reported figure that is visible on the layer, and recycles the bubbles.
 * SetData takes one from UsablePool or creates it and adds it to Exist; Update moves finished ones
 * back, switched off. Nothing arrives before AddListening.
 */
#include "scene/effects/RoleExpressions.h"

#include "core/UIRes.h"
#include "core/ui/UIUtils.h"
#include "engine/scene/Node.h"
#include "scene/SceneEvents.h"
#include "scene/effects/RoleExpression.h"
#include "scene/figures/SceneCustomer.h"

namespace Orvane {

void RoleExpressions::AddListening() {
  listening_ = ListenSceneEvent<EGameEvent::RoleExpressionsEffect>(this, &RoleExpressions::SetData);
}

void RoleExpressions::RemoveListening() { listening_.Disconnect(); }

void RoleExpressions::SetData(SceneCustomer* figure) {
  if (!figure) return;
  engine::Node* layer = rect ? rect : GetNode();
  if (!UIUtils::GetIsCanvasVisible(figure->node().Position(), *layer, kMargin)) return;
  RoleExpression* bubble = nullptr;
  if (!UsablePool.empty()) {
    // Taken from the front while Update appends at the back, so the bubble that has rested longest
    // goes first.
    bubble = UsablePool.front();
    UsablePool.erase(UsablePool.begin());
  } else {
    bubble = UIRes::AddChild<RoleExpression>(layer, roleExpression);
  }
  if (!bubble) return;
  bubble->node().SetActive(true);
  // The layer must be set before SetDate, which positions the bubble at once.
  bubble->rect = layer;
  bubble->SetDate(*figure);
  Exist.push_back(bubble);
}

void RoleExpressions::Update() {
  // Backwards, so that erasing does not skip an entry.
  for (std::size_t i = Exist.size(); i-- > 0;) {
    RoleExpression* bubble = Exist[i];
    if (!bubble->Finish()) continue;
    Exist.erase(Exist.begin() + static_cast<std::ptrdiff_t>(i));
    bubble->node().SetActive(false);
    UsablePool.push_back(bubble);
  }
}

}  // namespace Orvane
