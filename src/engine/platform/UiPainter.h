#pragma once

#include "engine/render/CanvasDrawList.h"
#include "engine/render/RenderFrame.h"

namespace engine::platform {

// Turns the UI toolkit's state into draws: every shown graphic of every root canvas, in
// drawing order, into the canvas draw list (sprites from the atlas with their simple, sliced
// and filled types, plain colours, texts with rich-text colours, canvas-group alpha, mask clips
// and the grey material), and the scene's 3-D texts (ui::TextMesh) into a camera's pass.
class UiPainter {
 public:
  static void PaintCanvases(CanvasDrawList& out);
  static void AddSceneTexts(const Camera& camera, CameraPass& pass);
};

}  // namespace engine::platform
