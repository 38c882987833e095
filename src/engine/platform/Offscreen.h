#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine::platform {

// Draws the running engine's current scenes and UI as the window would, at the drawing surface's
// size (input::Screen), without showing anything. With an open window it uses that window's
// renderer; otherwise it opens a hidden window on SDL's offscreen video driver (EGL, Mesa's
// software rasteriser on machines without a GPU) for the picture and closes it again. Needs a
// RenderSystem installed. Empty picture and one error line on failure.
Image RenderOffscreenImage();
// The same, written as a PNG; false and one error line on failure.
bool RenderOffscreen(const std::filesystem::path& path);

}  // namespace engine::platform
