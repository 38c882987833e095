#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// Chooses the scale of its node's canvas for a screen size. With ScaleWithScreenSize the canvas
// keeps the reference resolution's units: the scale follows the screen's width (match 0), its
// height (match 1) or a blend between them in logarithmic space (so halving one side and
// doubling the other cancel out at 0.5). With ConstantPixelSize the scale is scaleFactor.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;

  float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine::ui
