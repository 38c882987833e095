/*
 * Turns a screen rectangle into a camera's viewport, clear mode and layer mask.
 */
#include "engine/platform/ModelPreview.h"

#include "engine/input/Screen.h"

namespace engine::platform {

void FitCameraToScreenRect(Camera& camera, const ui::Rect& screenRect, int layer) {
  const float w = static_cast<float>(input::Screen::Width());
  const float h = static_cast<float>(input::Screen::Height());
  // Viewports are fractions of the screen: x 480 of 1920 gives 0.25.
  camera.rect = {screenRect.x / w, screenRect.y / h, screenRect.width / w, screenRect.height / h};
  camera.drawOverCanvas = true;
  camera.clearFlags = CameraClear::DepthOnly;
  // A layer outside 0 to 31 yields an empty mask.
  camera.cullingMask = layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
}

}  // namespace engine::platform
