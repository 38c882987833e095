#pragma once

#include "engine/render/CanvasDrawList.h"

namespace engine::platform {

// Turns the UI toolkit's state into draws: every shown graphic of every root canvas, in
// drawing order, into the canvas draw list: sprites from the atlas with their simple, sliced
// and filled types, plain colours, texts with rich-text colours, canvas-group alpha, mask clips,
// holes cut by masks (stencil), canvas particles and trails, and the grey material. A turned,
// mirrored or unevenly scaled node draws its graphic as the turned quad of its rectangle.
class UiPainter {
 public:
  static void PaintCanvases(CanvasDrawList& out);
};

}  // namespace engine::platform
