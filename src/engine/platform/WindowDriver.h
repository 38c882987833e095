#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Connection.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

namespace engine {
class Engine;
class RenderSystem;
}  // namespace engine

namespace engine::platform {

class GlRenderer;

// Runs the engine in a window: SDL events become pointer events (mouse and touch), window
// close asks the engine to quit, minimising pauses and focus changes notify focus, F11 toggles
// fullscreen; every frame is drawn by the OpenGL ES renderer it installs into the render system
// and paced by a FramePacer: the target frame rate, else vsync, else at most 60 frames a second.
// While minimised the frames go on (the game keeps time) but nothing is drawn or swapped. The
// screen saver follows the sleep time-out. The UI's text layout switches to the fonts it draws
// with.
class WindowDriver {
 public:
  // nullptr and one error line when no window can be opened.
  static std::unique_ptr<WindowDriver> Create(Engine& engine, RenderSystem& render,
                                              const WindowOptions& options = {});
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // The driver of the open window, or nullptr.
  static WindowDriver* Current();

  // Runs frames until the engine is asked to quit, or a frame or game-time limit is reached.
  // Returns the number of frames run.
  std::int64_t Run(std::optional<std::int64_t> frames = std::nullopt,
                   std::optional<double> seconds = std::nullopt);
  // Handles the waiting window events once (Run does this every frame).
  void PumpEvents();
  // Renders the current state offscreen into a PNG of the drawable's size.
  bool Screenshot(const std::filesystem::path& path);

  Window& GetWindow() { return *window_; }
  bool Minimised() const { return minimised_; }
  const FramePacer& Pacer() const { return pacer_; }
  GlRenderer& Renderer() { return *renderer_; }
  FontLibrary& Fonts() { return *fonts_; }

 private:
  WindowDriver(Engine& engine, RenderSystem& render) : engine_(engine), render_(render) {}
  void UpdateScreenSize();
  void ApplyApplicationSettings();
  void SetMinimised(bool minimised);

  Engine& engine_;
  RenderSystem& render_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FontLibrary> fonts_;
  GlRenderer* renderer_ = nullptr;  // owned by the render system while installed
  Connection painter_;
  bool minimised_ = false;
  bool vsync_ = false;
  double refreshRate_ = 0.0;
  FramePacer pacer_;
  int appliedFrameRate_ = -2;
  int appliedSleep_ = -3;
};

}  // namespace engine::platform
