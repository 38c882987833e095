/*
 * Passes pointer events on by hand: Below raycasts at the pointer again to pick a target, and each
 * handler looks up the receiver of its event from that node and calls it with the same event data.
 * The target is found anew for each event, so a press and its release can reach different elements
 * if the pointer has moved.
 */
#include "hud/widgets/MaskThrough.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Orvane {

namespace {

// True for the root itself as well as for its descendants.
bool IsWithin(const engine::Node* n, const engine::Node& root) {
  for (; n; n = n->Parent())
    if (n == &root) return true;
  return false;
}

}  // namespace

engine::Node* MaskThrough::Below(const engine::ui::PointerEventData& data) const {
  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  if (!events) return nullptr;
  for (const engine::ui::RaycastResult& hit : events->RaycastAll(data.position)) {
    engine::Node* n = hit.node.Get();
    // Hits on its own children are skipped too, as an event sent to them could come back here.
    if (n && !IsWithin(n, node())) return n;
  }
  return events->SceneReceiver();
}

void MaskThrough::OnPointerDown(engine::ui::PointerEventData& data) {
  engine::ui::EventSystem::Execute<engine::ui::IPointerDownHandler>(
      engine::ui::EventSystem::GetEventHandler<engine::ui::IPointerDownHandler>(Below(data)),
      [&](engine::ui::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void MaskThrough::OnPointerUp(engine::ui::PointerEventData& data) {
  engine::ui::EventSystem::Execute<engine::ui::IPointerUpHandler>(
      engine::ui::EventSystem::GetEventHandler<engine::ui::IPointerUpHandler>(Below(data)),
      [&](engine::ui::IPointerUpHandler& h) { h.OnPointerUp(data); });
}

void MaskThrough::OnPointerClick(engine::ui::PointerEventData& data) {
  engine::ui::EventSystem::Execute<engine::ui::IPointerClickHandler>(
      engine::ui::EventSystem::GetEventHandler<engine::ui::IPointerClickHandler>(Below(data)),
      [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace Orvane
