/*
 * Turns a screen size into a canvas scale, with 1 for unusable settings.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(std::max(screenSize.x, 1.0f) / referenceResolution.x);
  const float logH = std::log2(std::max(screenSize.y, 1.0f) / referenceResolution.y);
  // With reference 1080 by 1920, screen 2160 by 1920 and match 0.5, the logs are 1 and 0, so the
  // scale is 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace engine::ui
