/*
 * Keeps a UI node's local position in step with its anchors, pivot and parent rectangle.
 * ResolveUnder is the core: it adopts an outside move of the node as a new anchored position,
 * writes the resulting local position and remembers what it wrote. Most setters resolve before a
 * change, so a pending move is absorbed first, and again afterwards to place the node. Those
 * resolve this node alone; Resolve goes through the whole ancestor chain, and the world and screen
 * queries on a rectangle run it before using the node's matrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

RectTransform* RectTransform::Of(Node& node) {
  if (auto* rt = Find(node)) return rt;
  return node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const Node& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    // An exact match misses nothing because the class is final.
    if (&typeid(*c) == &typeid(RectTransform)) return static_cast<RectTransform*>(c);
  }
  return nullptr;
}

const UiParts& RectTransform::Parts() {
  const Node& n = node();
  bool same = partsSeen_.size() == n.ComponentCount();
  for (std::size_t i = 0; same && i < partsSeen_.size(); ++i) {
    const Component* c = n.ComponentAt(i);
    // The type is compared along with the address, since a new component of another type may
    // occupy the memory of a removed one.
    same = partsSeen_[i].first == c && partsSeen_[i].second == &typeid(*c);
  }
  if (same) return parts_;
  partsSeen_.clear();
  parts_ = UiParts{};
  for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
    Component* c = n.ComponentAt(i);
    partsSeen_.emplace_back(c, &typeid(*c));
    if (auto* g = dynamic_cast<Graphic*>(c)) parts_.graphics.push_back(g);
    if (auto* cg = dynamic_cast<CanvasGroup*>(c)) parts_.groups.push_back(cg);
    // The first mask in component order wins.
    if (auto* m = dynamic_cast<Mask*>(c); m && !parts_.mask) parts_.mask = m;
  }
  return parts_;
}

RectTransform* RectTransform::ParentRectTransform() const {
  Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
  return parent ? Find(*parent) : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = ParentRectTransform();
  return parent ? parent->LocalRect() : Rect{};
}

// Sizes come from the ancestors' sizes by recursion, without touching node positions. A parent
// width of 400, anchors 0.25 and 0.75 and sizeDelta 20 give 220; with pivot 0.5 the rectangle
// starts at x -110.
Rect RectTransform::LocalRect() {
  const Rect parent = ParentRect();
  const Vector2 size = Mul(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.5 refer to the
// middle of the parent rectangle.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 anchorAtPivot = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return parent.Min() + Mul(parent.Size(), anchorAtPivot);
}

Rect RectTransform::ResolveUnder(const Rect& parentRect) {
  Node& n = node();
  const Vector3 local = n.LocalPosition();
  const Vector2 reference = AnchorReference(parentRect);
  if (!placed_) {
    anchoredPosition_ = XY(local);
  } else if (XY(local) != placedLocal_) {
    // A move under the same parent keeps its offset from the old reference; a move that came
    // with a new parent (reparenting that kept the world position) is relative to the new one.
    // A new parent with the local position untouched keeps the anchored position.
    const Vector2 from = n.Parent() == placedParent_ ? placedReference_ : reference;
    anchoredPosition_ = XY(local) - from;
  }
  const Vector2 target = reference + anchoredPosition_;
  // Writes only on a real difference, and keeps the node's z.
  if (target.x != local.x || target.y != local.y) n.SetLocalPosition({target.x, target.y, local.z});
  placed_ = true;
  placedLocal_ = target;
  placedReference_ = reference;
  placedParent_ = n.Parent();
  // Same formula as LocalRect, but on the rectangle passed in, which saves a walk up the
  // ancestors.
  const Vector2 size = Mul(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Resolve() {
  std::vector<RectTransform*> chain;
  for (RectTransform* rt = this; rt; rt = rt->ParentRectTransform()) chain.push_back(rt);
  // The chain holds at least this rectangle, so back() is valid; it is the topmost one, and the
  // loop then runs from it down to this.
  Rect parentRect = chain.back()->ParentRect();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    parentRect = (*it)->ResolveUnder(parentRect);
}

Vector2 RectTransform::AnchoredPosition() {
  ResolveSelf();
  return anchoredPosition_;
}

Vector2 RectTransform::OffsetMin() { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() {
  return AnchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

// The anchored position and sizeDelta keep their values, so the node moves with its reference
// point and its size follows the new anchor span.
void RectTransform::SetAnchorMin(Vector2 v) {
  ResolveSelf();
  anchorMin_ = v;
  ResolveSelf();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  ResolveSelf();
  anchorMax_ = v;
  ResolveSelf();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ResolveSelf();
  anchorMin_ = min;
  anchorMax_ = max;
  ResolveSelf();
}

void RectTransform::SetPivot(Vector2 v) {
  ResolveSelf();
  pivot_ = v;
  ResolveSelf();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Without this resolve, a pending outside move, or a node not yet placed, would make the final
  // resolve replace v with a position taken from the node.
  ResolveSelf();
  anchoredPosition_ = v;
  ResolveSelf();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  ResolveSelf();
  sizeDelta_ = v;
  ResolveSelf();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  ResolveSelf();
  // shift is how far the lower-left corner moves. With size 100, pivot 0.5 and anchored position
  // 0, moving offsetMin from -50 to -30 gives shift 20, sizeDelta 80 and anchored position 10, so
  // offsetMax stays at 50.
  const Vector2 shift = v - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
  sizeDelta_ -= shift;
  anchoredPosition_ += Mul(shift, Vector2::one() - pivot_);
  ResolveSelf();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  ResolveSelf();
  const Vector2 shift = v - (anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_));
  sizeDelta_ += shift;
  // Growing by shift pushes the lower-left corner back by shift * pivot, and this move cancels it.
  anchoredPosition_ += Mul(shift, pivot_);
  ResolveSelf();
}

// Solves the size formula of LocalRect for sizeDelta: size 150 in a parent 400 wide with anchors 0
// and 1 needs -250.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentRect();
  if (axis == 0) {
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  ResolveSelf();
}

void RectTransform::Stretch() {
  ResolveSelf();
  anchorMin_ = Vector2::zero();
  anchorMax_ = Vector2::one();
  sizeDelta_ = Vector2::zero();
  anchoredPosition_ = Vector2::zero();
  ResolveSelf();
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
  Resolve();
  const Rect r = LocalRect();
  const Node& n = node();
  return {
      n.TransformPoint({r.xMin(), r.yMin(), 0.0f}), n.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
      n.TransformPoint({r.xMax(), r.yMax(), 0.0f}), n.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::ScreenRect() {
  const auto c = WorldCorners();
  Vector2 lo{c[0].x, c[0].y};
  Vector2 hi = lo;
  // A rotated node can have any corner outermost, so all of them are compared.
  for (const Vector3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
  return LocalRect().Contains(ScreenToLocal(screenPoint));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) {
  Resolve();
  return ScreenToLocalOf(node(), screenPoint);
}

// UI nodes turn and scale in the screen plane, so the xy part of the node's matrix is inverted
// as a 2 × 2 map.
Vector2 RectTransform::ScreenToLocalOf(const Node& node, Vector2 screenPoint) {
  const Matrix4x4& m = node.LocalToWorld();
  const float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
  const float det = a * d - b * c;
  // A node scaled to zero has no inverse. The infinite x lies outside any finite rectangle, so
  // ContainsScreenPoint returns false.
  if (det == 0.0f) return {std::numeric_limits<float>::infinity(), 0.0f};
  const float x = screenPoint.x - m.At(0, 3);
  const float y = screenPoint.y - m.At(1, 3);
  return {(d * x - b * y) / det, (a * y - c * x) / det};
}

}  // namespace engine::ui
