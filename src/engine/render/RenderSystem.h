#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;

// Builds and draws a frame in the engine's Render phase of every frame. The UI toolkit fills
// the canvas through `canvasSources`, which are invoked in subscription order after the scene
// passes are built.
class RenderSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The system of the running engine, or nullptr when none is installed.
  static RenderSystem* Current();

  // Builds the frame for the Screen's size and draws it now (nothing while drawing is off).
  void RenderNow();
  // Off: frames are neither built nor drawn (a minimised window shows nothing), and the poses
  // that only show (figures' clips) wait until a frame is built.
  void SetDrawing(bool on);
  bool Drawing() const { return drawing_; }
  // Frames drawn so far.
  std::uint64_t FramesDrawn() const { return framesDrawn_; }
  // Builds the frame without drawing it (pictures, benchmarks); every waiting pose is written
  // first.
  const RenderFrame& BuildFrame();
  const RenderFrame& LastFrame() const { return frame_; }
  Renderer& GetRenderer() { return *renderer_; }
  // Swaps the back end (the window's renderer replaces the null one); returns the old one.
  std::unique_ptr<Renderer> SetRenderer(std::unique_ptr<Renderer> renderer);

  Delegate<void(CanvasDrawList&)> canvasSources;
  // Adds draws of other modules to each camera pass (see RenderFrameBuilder::passExtension).
  void SetPassExtension(std::function<void(const Camera&, CameraPass&)> fn) {
    builder_.passExtension = std::move(fn);
  }

 private:
  Engine& engine_;
  std::unique_ptr<Renderer> renderer_;
  RenderFrameBuilder builder_;
  RenderFrame frame_;
  bool drawing_ = true;
  std::uint64_t framesDrawn_ = 0;
  Connection hook_;
};

}  // namespace engine
