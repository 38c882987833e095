#pragma once

#include "engine/render/RenderFrame.h"

namespace engine::platform {

// Draws of scene components that live outside the render module: 3-D texts (ui::TextMesh),
// particles (particles::ParticleEmitter) as camera-facing soft discs, and trails
// (particles::Trail) as camera-facing ribbons that thin and fade with age. What lies below a
// canvas is left to the canvas (UiPainter). Installed as the render system's pass extension by
// the window and offscreen back ends.
void AddSceneExtras(const Camera& camera, CameraPass& pass);

}  // namespace engine::platform
