/*
 * Turns an image's fill settings into the visible strip of its rectangle, and sizes that rectangle
 * from its sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = Rectangle();
  // Anchors must coincide first: with them apart, the parent's span would be added to the sprite
  // size.
  rt.SetAnchorMax(rt.AnchorMin());
  rt.SetSizeDelta(sprite_->Size());
}

Vector2 Image::PreferredSize() { return sprite_ ? sprite_->Size() : Vector2{0.0f, 0.0f}; }

Rect Image::FilledFraction() const {
  if (type != Type::Filled) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float f = fillAmount_;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // With f = 0.25, origin 1 gives the strip from x 0.75 to 1.0.
      return fillOrigin == 1 ? Rect{1.0f - f, 0.0f, f, 1.0f} : Rect{0.0f, 0.0f, f, 1.0f};
    case FillMethod::Vertical:
      return fillOrigin == 1 ? Rect{0.0f, 1.0f - f, 1.0f, f} : Rect{0.0f, 0.0f, 1.0f, f};
    default:
      return {0.0f, 0.0f, 1.0f, 1.0f};
  }
}

}  // namespace engine::ui
