/*
 * Shared building blocks of the dock and park icons: child lookup, bobbing, visibility and
 * placement over a scene point. Lookups return null for a missing child, and Show and PlaceOver
 * accept null, so callers can pass a result straight on; StartBob takes a reference and needs a
 * check first.
 */
#include "scene/icons/IconPieces.h"

#include <string>

#include "core/ui/UIUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Orvane::icon_pieces {

engine::Node* Child(engine::Node& item, std::string_view path) {
  engine::Node* found = item.Find(path);
  if (!found) engine::Log::Errorf("the icon {} has no {}", item.Name(), std::string(path));
  return found;
}

engine::ui::Button* ButtonAt(engine::Node& item, std::string_view path) {
  engine::Node* node = Child(item, path);
  if (!node) return nullptr;
  auto* button = node->GetComponent<engine::ui::Button>();
  return button ? button : node->AddComponent<engine::ui::Button>();
}

engine::tween::Tween StartBob(engine::Node& icon) {
  return engine::ui::AnchorPosY(*engine::ui::RectTransform::Of(icon), kBobHeight, kBobSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Show(engine::Node* node, bool on) {
  // Comparing first means callers that run every frame touch the node only on a change.
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

void PlaceOver(engine::Node* node, const engine::Node& anchor, const engine::Node& rect) {
  if (!node) return;
  engine::ui::RectTransform::Of(*node)->SetAnchoredPosition(
      UIUtils::WorldToUIAnchPos(anchor, rect, {0.0f, 0.0f}));
}

}  // namespace Orvane::icon_pieces
