#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Node.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {

class Graphic;

// One hit of a raycast: the graphic and its node. Results come top-most first.
struct RaycastResult {
  TrackedRef<Node> node;
  TrackedRef<Graphic> graphic;
  Vector2 screenPosition{};
  // Place in drawing order (higher is drawn later, on top).
  int depth = 0;
  bool IsValid() const { return static_cast<bool>(node); }
};

// The state of one pointer as the event system delivers it to handlers. Positions are screen
// coordinates (origin bottom-left, y up).
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};
  // Movement since the previous event of this pointer.
  Vector2 delta{};
  // Where the pointer went down.
  Vector2 pressPosition{};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The node that took the press (pointer-down or click handler), the node hit at the press,
  // and the node that handles the drag.
  TrackedRef<Node> pointerPress;
  TrackedRef<Node> rawPointerPress;
  TrackedRef<Node> pointerDrag;
  bool dragging = false;
  // False once the press became a drag: it can no longer end as a click.
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
};

}  // namespace engine::ui
