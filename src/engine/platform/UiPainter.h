#pragma once

#include "engine/render/CanvasDrawList.h"

namespace engine::platform {

// Turns the UI toolkit's state into draws: every shown graphic of every root canvas, in
// drawing order, into the canvas draw list: sprites from the atlas with their simple, sliced
// and filled types, plain colours, texts with rich-text colours, canvas-group alpha, mask clips
// and the grey material.
class UiPainter {
 public:
  static void PaintCanvases(CanvasDrawList& out);
};

}  // namespace engine::platform
