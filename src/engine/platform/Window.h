#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine::platform {

// The setting that gives the window's samples per pixel (0 or 1: no multisampling).
inline constexpr std::string_view kMultisamplesSetting = "window_multisamples";
// Declares the window's settings (once; calling again changes nothing).
void DeclareWindowSettings();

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
  // Samples per pixel of the window's framebuffer; pictures (offscreen) always use 4.
  int multisamples = 4;
  // A sprite resource ("Atlas/AppIcon") shown as the window's icon; empty: the system's.
  std::string iconSprite;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The size a window of `wanted` points opens at on a display whose free area (without its
// panels and docks) is `room`: as wanted where it fits in the room less `frame` points across
// and down (the window's title and border), else shrunk keeping its shape. A display that reports
// no room leaves the size alone.
WindowSize FitWindowToRoom(WindowSize wanted, WindowSize room, int frame = 48);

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
  // Whether swaps now wait for the display (asking for vsync may fail: no driver support).
  bool SetVsync(bool on);
  // The display's refresh rate in hertz, 0 when unknown.
  double RefreshRate() const;
  void SetIcon(const Image& icon);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::platform
