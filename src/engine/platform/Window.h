#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::platform {

struct WindowOptions {
  std::string title = "Harborland";
  int width = 540;  // window points
  int height = 960;
  bool resizable = true;
  bool fullscreen = false;
  // Never shown: pictures and tests. With `offscreenDriver` SDL draws through EGL without any
  // display (SDL_VIDEODRIVER=offscreen), which works on machines without X or Wayland.
  bool hidden = false;
  bool offscreenDriver = false;
  int multisamples = 4;
};

// An SDL window with an OpenGL ES 3.0 context, high-DPI aware. Only one exists at a time.
class Window {
 public:
  // nullptr and one error line when SDL or the GL context cannot start.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_; }
  void MakeCurrent();
  void Swap();
  // The drawable size in pixels (larger than the window's points on a high-DPI display).
  void DrawableSize(int& width, int& height) const;
  float PixelScale() const;
  void ToggleFullscreen();
  void SetVsync(bool on);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::platform
