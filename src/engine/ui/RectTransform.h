#pragma once

#include <array>
#include <typeinfo>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Mask;

// The UI components on a rectangle's node, for walks that visit many nodes.
struct UiParts {
  std::vector<Graphic*> graphics;  // in component order
  std::vector<CanvasGroup*> groups;
  Mask* mask = nullptr;
};

// The rectangle of a UI node, placed relative to its parent's rectangle.
// - The anchors (fractions of the parent rectangle) give the reference the rectangle hangs from;
//   with both anchors equal the rectangle keeps its size, with them apart it stretches.
// - The pivot (a fraction of this rectangle) is the point that sits at the anchored position and
//   the node's local origin.
// - sizeDelta is the size beyond the anchors' span; offsetMin/offsetMax are the distances of the
//   lower-left and upper-right corners from their anchors.
// The node's local x and y follow from these whenever the rectangle is resolved (reading any
// rectangle, raycasts, layout and drawing resolve it). Code that moves the node directly
// (SetLocalPosition) is respected: the next resolve adopts the move as a new anchored position.
// Until the rectangle is first resolved, the node's local x and y are its anchored position.
// Reparenting without keeping the world position (as instantiating a prefab under a parent
// does) keeps the anchored position; keeping the world position recomputes it (unless the node
// has the same local position under both parents: then the anchored position is kept).
// A parent node without a RectTransform counts as a zero-sized rectangle at its origin.
class RectTransform final : public Component {
 public:
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition();
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 OffsetMin();
  Vector2 OffsetMax();

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Move one corner, keeping the other in place.
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Fills the parent: anchors 0..1, offsets zero.
  void Stretch();

  // This rectangle in its own local space (the pivot at the origin).
  Rect LocalRect();
  Vector2 Size() { return LocalRect().Size(); }
  // The parent's rectangle in the parent's local space.
  Rect ParentRect() const;
  // The four corners in world space (screen pixels under a screen canvas): lower-left,
  // upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners();
  // The axis-aligned bounds of the world corners: the final rectangle on screen.
  Rect ScreenRect();
  bool ContainsScreenPoint(Vector2 screenPoint);
  // A screen point in this rectangle's local space (the pivot at the origin).
  Vector2 ScreenToLocal(Vector2 screenPoint);
  // Resolves the node's position from the anchors and the parent's rectangle. Ancestors are
  // resolved first, so the result is current even right after a parent changed.
  void Resolve();
  // Resolves against the parent's local rectangle that the caller already resolved (walks that
  // go down the tree use this instead of Resolve) and returns LocalRect().
  Rect ResolveUnder(const Rect& parentRect);
  // A screen point in the plane of a node, in the node's local space.
  static Vector2 ScreenToLocalOf(const Node& node, Vector2 screenPoint);

  // The graphics, canvas groups and mask on this node, looked up again only when the node's
  // components changed.
  const UiParts& Parts();

  // Finds or adds the RectTransform of a node.
  static RectTransform* Of(Node& node);
  // The RectTransform of a node or nullptr, found by exact type (cheaper than GetComponent).
  static RectTransform* Find(const Node& node);

 private:
  void ResolveSelf() { ResolveUnder(ParentRect()); }
  Vector2 AnchorReference(const Rect& parent) const;
  RectTransform* ParentRectTransform() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // What the last resolve wrote, to tell a direct move of the node from our own placement.
  bool placed_ = false;
  Vector2 placedLocal_{};
  Vector2 placedReference_{};
  // Compared only, never followed: tells a reparenting from a move.
  const Node* placedParent_ = nullptr;
  // The components Parts() was built from, with their types, to notice any change.
  std::vector<std::pair<const Component*, const std::type_info*>> partsSeen_;
  UiParts parts_;
};

}  // namespace engine::ui
