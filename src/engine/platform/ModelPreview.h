#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace engine::platform {

// Makes `camera` draw a model preview inside a UI rectangle (screen pixels, origin bottom
// left, as ui::Graphic::ScreenRect gives it): its viewport becomes that rectangle, it draws over
// the canvas, keeps the window's pixels around the model (depth-only clear) and sees only
// `layer`. Call it again when the rectangle moves.
void FitCameraToScreenRect(Camera& camera, const ui::Rect& screenRect, int layer);

}  // namespace engine::platform
