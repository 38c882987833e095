#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite (or a plain colour without one) in its rectangle. A Filled image shows the part
// fillAmount of it: a horizontal or vertical strip from fillOrigin, or a radial sweep.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial sweeps
  // 0 bottom, 1 left, 2 top, 3 right (Radial90: the corners bottom-left, top-left, top-right,
  // bottom-right).

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // The sprite's name, empty without one.
  std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // Resizes the rectangle to the sprite's pixel size (nothing without a sprite).
  void SetNativeSize();
  Vector2 PreferredSize() override;

  // For Horizontal and Vertical fills: the shown part as fractions of the rectangle (x and y
  // from 0 at the lower-left corner); the whole rectangle for other types and methods.
  Rect FilledFraction() const;

 private:
  std::shared_ptr<const Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
