#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::ui {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

RectTransform* RectTransform::Of(Node& node) {
  if (auto* rt = node.GetComponent<RectTransform>()) return rt;
  return node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
  Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = ParentRectTransform();
  return parent ? parent->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() {
  const Rect parent = ParentRect();
  const Vector2 size = Mul(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 anchorAtPivot = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return parent.Min() + Mul(parent.Size(), anchorAtPivot);
}

void RectTransform::ResolveSelf() {
  Node& n = node();
  const Vector3 local = n.LocalPosition();
  if (!placed_) {
    anchoredPosition_ = XY(local);
  } else if (XY(local) != placedLocal_) {
    anchoredPosition_ = XY(local) - placedReference_;
  }
  const Vector2 reference = AnchorReference(ParentRect());
  const Vector2 target = reference + anchoredPosition_;
  if (target.x != local.x || target.y != local.y) n.SetLocalPosition({target.x, target.y, local.z});
  placed_ = true;
  placedLocal_ = target;
  placedReference_ = reference;
}

void RectTransform::Resolve() {
  std::vector<RectTransform*> chain;
  for (RectTransform* rt = this; rt; rt = rt->ParentRectTransform()) chain.push_back(rt);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ResolveSelf();
}

Vector2 RectTransform::AnchoredPosition() {
  ResolveSelf();
  return anchoredPosition_;
}

Vector2 RectTransform::OffsetMin() { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() {
  return AnchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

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
  const Vector2 shift = v - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
  sizeDelta_ -= shift;
  anchoredPosition_ += Mul(shift, Vector2::one() - pivot_);
  ResolveSelf();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  ResolveSelf();
  const Vector2 shift = v - (anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_));
  sizeDelta_ += shift;
  anchoredPosition_ += Mul(shift, pivot_);
  ResolveSelf();
}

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
  return XY(node().InverseTransformPoint({screenPoint.x, screenPoint.y, node().Position().z}));
}

}  // namespace engine::ui
