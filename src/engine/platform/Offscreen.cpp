/*
 * Renders the current frame to an image, with or without an open window. A running window driver
 * lends its renderer; otherwise a hidden window, fonts and a renderer are built for one picture,
 * hooked into the render system, and torn down again. The PNG variant writes that image.
 */
#include "engine/platform/Offscreen.h"

#include "engine/core/Log.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/Png.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/UiPainter.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextMetrics.h"

namespace engine::platform {

Image RenderOffscreenImage() {
  RenderSystem* render = RenderSystem::Current();
  if (!render) {
    Log::Error("offscreen picture: no render system is installed");
    return {};
  }
  if (WindowDriver* driver = WindowDriver::Current()) {
    // The renderer needs its context current before any GL call.
    driver->GetWindow().MakeCurrent();
    return driver->Renderer().RenderToImage(render->BuildFrame());
  }
  WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  // The picture takes the frame's size, so the window can stay tiny.
  options.width = 16;
  options.height = 16;
  auto window = Window::Open(options);
  if (!window) {
    Log::Error("offscreen picture: no OpenGL ES context is available");
    return {};
  }
  Image image;
  {
    // This scope destroys the renderer while the window's context still exists.
    FontLibrary fonts;
    ui::TextMetrics::Install(fonts.MakeMetrics());
    GlRenderer renderer(&fonts);
    const Connection painter = render->canvasSources.Add(&UiPainter::PaintCanvases);
    render->SetPassExtension(&AddSceneExtras);
    image = renderer.RenderToImage(render->BuildFrame());
    render->SetPassExtension(nullptr);
    // Cleared before the font library that made the metrics is destroyed.
    ui::TextMetrics::Install(nullptr);
  }
  return image;
}

bool RenderOffscreen(const std::filesystem::path& path) {
  const Image image = RenderOffscreenImage();
  return !image.Empty() && WritePng(path, image);
}

}  // namespace engine::platform
