/*
 * Places a node at its laid-out or shifted position whenever the canvas height changes.
 */
#include "core/ui/ScreenShift.h"

#include "core/ui/ScreenFit.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void ScreenShift::LateUpdate() {
  const std::optional<engine::Vector2> room = CanvasRoom(node());
  if (!room || room->y == roomHeight_) return;
  roomHeight_ = room->y;
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(node());
  // Captured once, before the first shift, so repeated resizes do not add up.
  if (!laidOut_) laidOut_ = rect->AnchoredPosition();
  rect->SetAnchoredPosition(roomHeight_ < tallest ? *laidOut_ + shift : *laidOut_);
}

}  // namespace Orvane
