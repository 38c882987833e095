/*
 * Opens an SDL window with an OpenGL ES 3.0 context and wraps the calls needed while it lives.
 * Window::Open goes through driver hint, video start, GL library, GL attributes, window and
 * context in that order, because SDL reads the hint when video starts and the attributes when the
 * window and context are created. A failing step logs an error and returns nullptr.
 * FitWindowToRoom is plain arithmetic and needs no SDL.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine::platform {

void DeclareWindowSettings() {
  if (Settings::IsDeclared(kMultisamplesSetting)) return;
  Settings::Declare({std::string(kMultisamplesSetting), 4,
                     "Samples per pixel of the window's picture (0 or 1: no multisampling; 2, 4, "
                     "8 or 16 smooth the edges at a growing cost).",
                     [](const Json& value, std::string& why) {
                       const int n = value.get<int>();
                       for (const int allowed : {0, 1, 2, 4, 8, 16})
                         if (n == allowed) return true;
                       why = "must be 0, 1, 2, 4, 8 or 16";
                       return false;
                     }});
}

WindowSize FitWindowToRoom(WindowSize wanted, WindowSize room, int frame) {
  const int freeW = room.width - frame;
  const int freeH = room.height - frame;
  // Sizes that are not positive, or a room no larger than the frame, would make the ratios below
  // meaningless.
  if (wanted.width <= 0 || wanted.height <= 0 || freeW <= 0 || freeH <= 0) return wanted;
  // A window of 540 by 960 in a room of 1366 by 768 with frame 48 has 1318 by 720 free: the ratios
  // are 2.44 and 0.75, so it opens at 405 by 720. The 1.0 keeps it from growing.
  const double scale = std::min(
      {1.0, static_cast<double>(freeW) / wanted.width, static_cast<double>(freeH) / wanted.height});
  if (scale >= 1.0) return wanted;
  // Rounding down stays within the free area, and the minimum of 1 keeps a very thin window from
  // losing a side.
  return {std::max(1, static_cast<int>(wanted.width * scale)),
          std::max(1, static_cast<int>(wanted.height * scale))};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (options.offscreenDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Errorf("window: SDL video cannot start: {}", SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drawing offscreen; a window meant to be seen would then
  // run unseen for ever, so refuse it.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.hidden && !options.offscreenDriver && (driver == "offscreen" || driver == "dummy")) {
    Log::Error(
        "window: no display to show a window on (DISPLAY or WAYLAND_DISPLAY is not set); "
        "--headless runs without one");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Holds the GL driver for the whole process, so that closing a window does not unload it.
  static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  // The static is set once per process, so a load that failed is not tried again by a later Open.
  if (!driverLoaded) {
    Log::Errorf("window: no OpenGL driver: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // masks that cut holes
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const bool msaa = options.multisamples > 1 && !options.hidden;
  // GL attributes outlast the window they were set for, so "off" has to be written out as well.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? options.multisamples : 0);

  // High DPI lets the drawable have more pixels than the window has points, which is why
  // DrawableSize and PixelScale exist.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A portrait window taller than a laptop's screen would open with its bottom bar cut off.
  WindowSize size{options.width, options.height};
  SDL_Rect usable{};
  // Measured on the first display. A hidden window keeps the size asked for, as no panel can cover
  // it.
  if (!options.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    size = FitWindowToRoom(size, {usable.w, usable.h});
    if (size.width != options.width || size.height != options.height)
      Log::Infof("window: {}x{} does not fit the display's {}x{}; opening at {}x{}", options.width,
                 options.height, usable.w, usable.h, size.width, size.height);
  }
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  // Retried only if multisampling was asked for; otherwise the second attempt would repeat the
  // first.
  if (!w->window_ && msaa) {
    // Some drivers refuse multisampled default framebuffers; a plain one still works.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  }
  if (!w->window_) {
    Log::Errorf("window: cannot create a {}x{} window: {}", size.width, size.height,
                SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::Errorf("window: no OpenGL ES 3.0 context: {}", SDL_GetError());
    SDL_DestroyWindow(w->window_);
    // Cleared because `w` still goes through its destructor on return, which would destroy the
    // window a second time.
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  return w;
}

// SDL's video stays initialised once started: restarting it reloads the GL driver for every
// picture, and the driver's own allocations are only reclaimed by the end of the process.
Window::~Window() {
  // The context goes before the window it was made for. Either may be null when Open gave up
  // halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }
void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

float Window::PixelScale() const {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  // A window 540 points wide with 1080 pixels gives 2. A width of zero gives 1, not a division by
  // zero.
  return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

void Window::ToggleFullscreen() {
  // The desktop flag contains the plain full-screen bit, so this test is true for both kinds of
  // full screen.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::SetVsync(bool on) {
  const int result = SDL_GL_SetSwapInterval(on ? 1 : 0);
  // The interval is read back because a driver may accept the request without honouring it.
  // Turning vsync off returns false.
  return on && result == 0 && SDL_GL_GetSwapInterval() != 0;
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0.0;
  return mode.refresh_rate > 0 ? static_cast<double>(mode.refresh_rate) : 0.0;
}

void Window::SetIcon(const Image& icon) {
  if (icon.Empty()) return;
  // The surface borrows the icon's pixels, so `icon` must live until it is freed. SDL copies the
  // picture for the window, which allows freeing it at once.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warningf("window: the icon cannot be set: {}", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

}  // namespace engine::platform
