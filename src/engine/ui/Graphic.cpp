/*
 * Works out how a graphic appears and where it takes hits, from its own fields and the canvas
 * groups and masks above it. ClipRect overlaps the rectangles from MaskRects, and HitTest checks a
 * point against that and the graphic's own rectangle.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::Rectangle() {
  if (!rect_ || rect_->GetNode() != GetNode()) rect_ = RectTransform::Of(node());
  return *rect_;
}

Rect Graphic::ScreenRect() { return Rectangle().ScreenRect(); }

Color Graphic::FinalColor() const {
  Color c = color * tint_;
  // An alpha of 0.8 under two groups of 0.5 ends as 0.2.
  c.a *= CanvasGroup::AlphaAt(node());
  return c;
}

std::vector<RectTransform*> Graphic::MaskRects() {
  std::vector<RectTransform*> out;
  if (!maskable) return out;
  for (Node* n = node().Parent(); n; n = n->Parent()) {
    auto* mask = n->GetComponent<Mask>();
    if (!mask || !mask->IsActiveAndEnabled()) continue;
    if (auto* rt = RectTransform::Find(*n)) out.push_back(rt);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::optional<Rect> Graphic::ClipRect() {
  std::optional<Rect> clip;
  for (RectTransform* rt : MaskRects()) {
    const Rect r = rt->ScreenRect();
    clip = clip ? Rect::Intersect(*clip, r) : r;
  }
  return clip;
}

bool Graphic::HitTest(Vector2 screenPoint) {
  if (!raycastTarget) return false;
  if (!Rectangle().ContainsScreenPoint(screenPoint)) return false;
  const auto clip = ClipRect();
  // Inside the clip, Contains is true, which hits a normal graphic and misses an inverted one;
  // with no clip both are hit.
  return !clip || clip->Contains(screenPoint) != maskInverted;
}

}  // namespace engine::ui
