/*
 * Runs the engine in a window: Create opens it and plugs the renderer, fonts and canvas painter
 * into the render system, and the destructor unplugs them while the GL context still lives. Run
 * then repeats one cycle: apply settings, pump events, check the size, run a frame, swap, and wait
 * as long as the pacer asks. Events become quit, focus and pause calls on the engine or pointer
 * calls on the input queue. Pointer positions are handed on in drawable pixels, the unit of the
 * screen size set here.
 */
#include "engine/platform/WindowDriver.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/Png.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"

namespace engine::platform {

namespace {
// Set at the end of a successful Create and cleared by the destructor; not an owner.
WindowDriver* g_current = nullptr;
constexpr int kMousePointer = 0;
// Touches are numbered from 1 up so that none shares a pointer with the mouse.
constexpr int kFirstTouchPointer = 1;

// The pixels of a sprite resource, cut from its atlas page.
Image SpritePixels(const std::string& resource) {
  // An empty image stands for every failure: no such sprite, no page, or a rectangle that does not
  // lie within the page.
  auto sprite = Resources::Load<ui::Sprite>(resource);
  if (!sprite) return {};
  auto page = Resources::Load<Texture>(sprite->texture);
  if (!page) return {};
  const int x0 = static_cast<int>(sprite->rect.x);
  const int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
  // Sprite rectangles count from the page's bottom; pixel rows from its top.
  const int y0 = page->Height() - static_cast<int>(sprite->rect.y) - h;
  // Checked before copying, since the row iterators below would otherwise run outside the page's
  // pixels.
  if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > page->Width() || y0 + h > page->Height())
    return {};
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.reserve(static_cast<std::size_t>(w * h * 4));
  for (int y = y0; y < y0 + h; ++y) {
    // Four bytes per pixel; each row is copied whole, starting x0 pixels into the page's row.
    const auto row =
        page->Pixels().begin() + (static_cast<std::ptrdiff_t>(y) * page->Width() + x0) * 4;
    img.rgba.insert(img.rgba.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
  }
  return img;
}
}  // namespace

std::unique_ptr<WindowDriver> WindowDriver::Create(Engine& engine, RenderSystem& render,
                                                   const WindowOptions& options) {
  // The window comes first because Open leaves its GL context current for the renderer made below.
  auto window = Window::Open(options);
  if (!window) return nullptr;
  std::unique_ptr<WindowDriver> d(new WindowDriver(engine, render));
  d->window_ = std::move(window);
  d->fonts_ = std::make_unique<FontLibrary>();
  // The renderer gets a plain pointer to the fonts, so they must outlive it. The render system
  // takes ownership of the renderer, and `renderer_` only borrows it for screenshots.
  auto renderer = std::make_unique<GlRenderer>(d->fonts_.get());
  d->renderer_ = renderer.get();
  render.SetRenderer(std::move(renderer));
  render.SetPassExtension(&AddSceneExtras);
  d->painter_ = render.canvasSources.Add(&UiPainter::PaintCanvases);
  ui::TextMetrics::Install(d->fonts_->MakeMetrics());
  // Done here so that the screen size is known before the first frame.
  d->UpdateScreenSize();
  d->refreshRate_ = d->window_->RefreshRate();
  if (!options.iconSprite.empty()) {
    const Image icon = SpritePixels(options.iconSprite);
    // A missing icon is only worth a warning; the window works without it.
    if (icon.Empty())
      Log::Warning("window: no icon, the sprite " + options.iconSprite + " does not exist");
    else
      d->window_->SetIcon(icon);
  }
  g_current = d.get();
  return d;
}

WindowDriver::~WindowDriver() {
  // Leaves the pointer alone if another driver has become current in the meantime.
  if (g_current == this) g_current = nullptr;
  ui::TextMetrics::Install(nullptr);
  painter_.Disconnect();
  render_.SetPassExtension(nullptr);
  // GL deletions act on the current context, so this window's must be current before the renderer
  // goes. The fonts follow only after the renderer that points to them, and the window with its
  // context goes last.
  window_->MakeCurrent();
  render_.SetRenderer(nullptr);  // GL objects go while the context lives
  fonts_.reset();
  window_.reset();
}

WindowDriver* WindowDriver::Current() { return g_current; }

void WindowDriver::UpdateScreenSize() {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  // Screen is told only of real changes, so this can be called every frame.
  if (w != input::Screen::Width() || h != input::Screen::Height()) input::Screen::SetSize(w, h);
}

void WindowDriver::ApplyApplicationSettings() {
  // Zero or less asks for the display's own pace through vsync; a positive rate switches vsync off
  // and leaves the timing to the pacer. The applied value is remembered so that SDL is called only
  // on a change.
  const int rate = Application::TargetFrameRate();
  if (rate != appliedFrameRate_) {
    vsync_ = window_->SetVsync(rate <= 0);
    if (rate <= 0 && !vsync_)
      Log::Infof("window: the display offers no vsync; frames are capped at {} a second",
                 FramePacer::kFallbackRate);
    appliedFrameRate_ = rate;
  }
  const int sleep = Application::GetSleepTimeout();
  if (sleep != appliedSleep_) {
    // The desktop knows no per-application time-out: "never sleep" holds the screen saver
    // off, anything else leaves it to the system.
    if (sleep == SleepTimeout::NeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    appliedSleep_ = sleep;
  }
}

void WindowDriver::PumpEvents() {
  // Mouse events come in window points: at scale 2, x = 100 becomes pixel 200.
  const float scale = window_->PixelScale();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine_.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            SetMinimised(false);
            break;
          case SDL_WINDOWEVENT_MOVED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The window may now be on a display with another rate, which the pacer is given after
            // each frame.
            refreshRate_ = window_->RefreshRate();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.NotifyFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.NotifyFocus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would flip the window back and forth.
        if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) window_->ToggleFullscreen();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive on their own below; SDL also mirrors them as mouse events.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input::PointerQueue::WindowPointerDown(
              kMousePointer,
              {static_cast<float>(e.button.x) * scale, static_cast<float>(e.button.y) * scale});
        else
          input::PointerQueue::WindowPointerUp(
              kMousePointer,
              {static_cast<float>(e.button.x) * scale, static_cast<float>(e.button.y) * scale});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input::PointerQueue::WindowPointerMove(
            kMousePointer,
            {static_cast<float>(e.motion.x) * scale, static_cast<float>(e.motion.y) * scale});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // The low 16 bits of the finger's id plus 1: finger 0 becomes pointer 1. A finger keeps
        // its number from down to up.
        const int id = kFirstTouchPointer + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
        // Finger positions are fractions of the window, so they are multiplied by the screen size
        // and not by the scale used for the mouse.
        const Vector2 p{e.tfinger.x * static_cast<float>(input::Screen::Width()),
                        e.tfinger.y * static_cast<float>(input::Screen::Height())};
        if (e.type == SDL_FINGERDOWN)
          input::PointerQueue::WindowPointerDown(id, p);
        else if (e.type == SDL_FINGERUP)
          input::PointerQueue::WindowPointerUp(id, p);
        else
          input::PointerQueue::WindowPointerMove(id, p);
        break;
      }
      default:
        break;
    }
  }
}

void WindowDriver::SetMinimised(bool minimised) {
  // Maximising a window that was not minimised also ends up here; without this test the engine
  // would be told of a resume that had no pause before it.
  if (minimised == minimised_) return;
  minimised_ = minimised;
  render_.SetDrawing(!minimised);
  engine_.NotifyPause(minimised);
}

// Ends at a quit request or at whichever limit is reached first; an absent limit does not count.
// Returns the number of frames run, 0 if a limit is already met.
std::int64_t WindowDriver::Run(std::optional<std::int64_t> frames, std::optional<double> seconds) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  auto clock = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
  double last = clock();
  double gameSeconds = 0.0;
  std::int64_t run = 0;
  while (!engine_.QuitRequested() && (!frames || run < *frames) &&
         (!seconds || gameSeconds < *seconds)) {
    ApplyApplicationSettings();
    PumpEvents();
    // Repeated outside the events so that each frame starts with the drawable's present size.
    UpdateScreenSize();
    const double now = clock();
    const auto dt = static_cast<float>(now - last);
    last = now;
    if (!minimised_) window_->MakeCurrent();
    // The engine gets a step of at least 0.1 ms even if the clock has barely moved; the time limit
    // below counts the measured time.
    engine_.RunFrame(std::max(dt, 1e-4f));
    // A minimised window still runs engine frames but shows nothing, so it is neither made current
    // nor swapped.
    if (!minimised_) window_->Swap();
    gameSeconds += dt;
    ++run;
    // Passed anew each frame, since rate, vsync, display and minimising can all change between
    // frames. The wait is computed after the swap, so time spent blocking there has already
    // passed.
    pacer_.SetMode({Application::TargetFrameRate(), vsync_, refreshRate_, !minimised_});
    const double wait = pacer_.WaitAfterFrame(clock());
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return run;
}

bool WindowDriver::Screenshot(const std::filesystem::path& path) {
  window_->MakeCurrent();
  // Renders a newly built frame to an image and does not read back the window. An empty image or a
  // failed write gives false.
  const Image img = renderer_->RenderToImage(render_.BuildFrame());
  return !img.Empty() && WritePng(path, img);
}

}  // namespace engine::platform
