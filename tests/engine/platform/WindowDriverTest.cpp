/*
 * Runs the window driver on real SDL windows and checks both directions of its work: SDL events
 * coming in, and frames, pixels and pacing going out. Events are pushed onto SDL's own queue and
 * picked up either by PumpEvents or by Run. The results are read from the pointer queue, a
 * component's callbacks, a screenshot and the draw counters. The SDL queue, pointer queue,
 * settings and environment belong to the whole process, so tests clear or restore what they depend
 * on. The remaining tests cover opening without a display, the icon, multisampling and fitting a
 * window to a display.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/showcase/scene/UiAtlas.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/Png.h"
#include "engine/platform/WindowDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

// Filled by Listener in the order its callbacks arrive. It is global because the scene callback
// creates the Listener and the test keeps no pointer to it.
std::vector<std::string> g_notes;

class Listener : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { g_notes.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { g_notes.push_back(focused ? "focus" : "blur"); }
};

// SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative value
// on error, so just 1 counts. SDL copies the event, so the parameter may go away on return.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// The coordinates are window pixels counted from the top left. SDL_Event is a union whose members
// all begin with the type, so setting e.type also sets e.button.type.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

// The offscreen video driver gives a real window and GL context without a display.
TEST(WindowDriverTest, TurnsWindowEventsIntoEngineInputAndDrawsFrames) {
  // Both stores outlive a test, and the checks below compare their exact contents, so leftovers
  // would fail them.
  g_notes.clear();
  engine::input::PointerQueue::Clear();
  engine::Engine e;
  engine::RenderSystem render(e, nullptr);
  // The camera sits five units in front of the box at the origin, which puts the box over the
  // middle of the picture, where the screenshot is sampled.
  e.RegisterScene("W", 0, [](engine::Scene& s) {
    s.CreateRoot("Main Camera")->AddComponent<engine::Camera>()->node().SetPosition({0, 0, -5});
    s.CreateRoot("Box")->AddComponent<engine::MeshRenderer>(
        engine::Mesh::Box(), engine::Material::Create("Box", engine::Color::white()));
    s.CreateRoot("Listener")->AddComponent<Listener>();
  });
  e.LoadScene("W");
  engine::platform::WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  options.width = 300;
  options.height = 500;
  auto driver = engine::platform::WindowDriver::Create(e, render, options);
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(engine::input::Screen::Width(), 300);
  EXPECT_EQ(engine::input::Screen::Height(), 500);

  EXPECT_EQ(driver->Run(3), 3);
  // The count is for the last frame, not the sum of the three: one box, one draw.
  EXPECT_EQ(render.GetRenderer().LastStats().drawCalls, 1);
  testing_support::TempDir dir;
  ASSERT_TRUE(driver->Screenshot(dir / "window.png"));
  const auto shot = engine::platform::ReadPng(dir / "window.png");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width, 300);
  EXPECT_EQ(shot->height, 500);
  // Pixel (150, 250) is the centre of the 300 by 500 picture. The loop reads red, green and blue
  // and leaves out alpha; the threshold of 150 leaves room for shading.
  for (int c = 0; c < 3; ++c) EXPECT_GT(shot->Pixel(150, 250)[c], 150);  // the lit white box

  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  Push(MouseButton(SDL_MOUSEBUTTONUP, 12, 20));
  // Pumping directly runs no frame, so both events are still queued for Drain. The y of 20 becomes
  // 500 - 20 = 480.
  driver->PumpEvents();
  const auto events = engine::input::PointerQueue::Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].action, engine::input::PointerAction::Down);
  // Window pixels (origin top left) become screen points (origin bottom left).
  EXPECT_EQ(events[0].position, (engine::Vector2{10, 480}));
  EXPECT_EQ(events[1].action, engine::input::PointerAction::Up);

  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  driver->PumpEvents();
  // The whole list is compared, so this also shows that neither opening the window nor the earlier
  // frames caused a note.
  EXPECT_EQ(g_notes, (std::vector<std::string>{"pause", "resume", "blur"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_EQ(driver->Run(100), 1);  // the frame that saw the close request ends the loop
  EXPECT_TRUE(e.QuitRequested());
}

}  // namespace

namespace {

// Without a display SDL would quietly draw offscreen; a window meant to be seen is refused.
TEST(WindowTest, AVisibleWindowWithoutADisplayIsRefusedWithOneLine) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The text is copied because changing the environment may invalidate what getenv returned.
  // Afterwards the pointers serve only to tell an unset variable from an empty one.
  const std::string savedDisplay = display ? display : "";
  const std::string savedWayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // With this hint SDL could open a window even now, so the refusal has to come from Window::Open
  // itself.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  engine::LogCapture log;
  engine::platform::WindowOptions options;  // visible, not on the offscreen driver
  EXPECT_EQ(engine::platform::Window::Open(options), nullptr);
  EXPECT_EQ(log.Count("no display to show a window on"), 1u);
  // Nothing but this flag changes between the two calls, so being visible is what gets the first
  // one refused.
  options.hidden = true;
  EXPECT_NE(engine::platform::Window::Open(options), nullptr);
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

// A minimised window keeps running frames (the game keeps time) but draws and swaps nothing;
// restored, it draws again.
TEST(WindowDriverTest, AMinimisedWindowDrawsNothing) {
  engine::Engine e;
  engine::RenderSystem render(e, nullptr);
  e.RegisterScene("W", 0, [](engine::Scene& s) {
    s.CreateRoot("Main Camera")->AddComponent<engine::Camera>();
  });
  e.LoadScene("W");
  engine::platform::WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  auto driver = engine::platform::WindowDriver::Create(e, render, options);
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->Run(2), 2);
  const auto drawn = render.FramesDrawn();
  EXPECT_EQ(drawn, 2u);

  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // The minimise event is still queued when Run starts. Run handles it before drawing, or the
  // count would rise above 2.
  EXPECT_EQ(driver->Run(3), 3);
  EXPECT_TRUE(driver->Minimised());
  EXPECT_EQ(render.FramesDrawn(), drawn);
  EXPECT_FALSE(driver->Pacer().GetMode().drawing);
  // The period stays above zero although nothing is drawn, so frames are still paced.
  EXPECT_GT(driver->Pacer().Period(), 0.0);

  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(driver->Run(1), 1);
  EXPECT_EQ(render.FramesDrawn(), drawn + 1);
}

TEST(WindowDriverTest, TheIconComesFromTheAtlasAndAMissingOneCostsALine) {
  // The sprite has to be registered before Create looks it up by name.
  content::RegisterUiAtlas();
  engine::Engine e;
  engine::RenderSystem render(e, nullptr);
  engine::platform::WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  engine::LogCapture log;
  options.iconSprite = content::kAppIconSprite;
  ASSERT_NE(engine::platform::WindowDriver::Create(e, render, options), nullptr);
  EXPECT_FALSE(log.Contains("no icon"));
  options.iconSprite = "Atlas/NoSuchIcon";
  // A missing icon is not fatal: the driver is still created, and the log gets exactly one line.
  ASSERT_NE(engine::platform::WindowDriver::Create(e, render, options), nullptr);
  EXPECT_EQ(log.Count("window: no icon, the sprite Atlas/NoSuchIcon does not exist"), 1u);
}

TEST(WindowSettingsTest, MultisamplingIsASettingWithItsDefaultAndCheck) {
  engine::platform::DeclareWindowSettings();
  const std::string key(engine::platform::kMultisamplesSetting);
  EXPECT_EQ(engine::Settings::GetNumber(key), 4.0);
  std::string why;
  // A number outside the list and a value of the wrong type are both refused, and the setting
  // keeps its 4. Zero is a valid choice, not a missing value.
  EXPECT_FALSE(engine::Settings::Set(key, 3, &why));
  EXPECT_EQ(why, "must be 0, 1, 2, 4, 8 or 16");
  EXPECT_FALSE(engine::Settings::Set(key, "four"));
  EXPECT_EQ(engine::Settings::GetNumber(key), 4.0);
  EXPECT_TRUE(engine::Settings::Set(key, 0));
  EXPECT_EQ(engine::Settings::GetNumber(key), 0.0);
  // Overrides last beyond this test, so they are dropped here for the tests that follow.
  engine::Settings::ResetOverrides();
}

// The portrait window opens smaller, keeping its shape, on a display too low for it (a laptop's
// 768 rows), and as asked wherever it fits or the display tells nothing.
TEST(WindowFit, AWindowTooBigForTheDisplayOpensSmallerInTheSameShape) {
  using engine::platform::FitWindowToRoom;
  // The expected sizes agree with keeping 48 pixels of each room side free, scaling by the smaller
  // ratio and rounding down. For 1366x728, 728 - 48 = 680 and 540 * 680 / 960 = 382.5, giving 382.
  // For 500x2000, 500 - 48 = 452 and 960 * 452 / 540 = 803.6, giving 803.
  struct Case {
    int roomW, roomH, wantW, wantH, w, h;
  } cases[] = {
      {1920, 1080, 540, 960, 540, 960},  // fits
      {1366, 728, 540, 960, 382, 680},   // too low: 680 / 960 of each side
      {600, 1200, 540, 960, 540, 960},   // narrow but tall enough
      {500, 2000, 540, 960, 452, 803},   // too narrow
      {0, 0, 540, 960, 540, 960},        // no room reported
  };
  for (const Case& c : cases) {
    const engine::platform::WindowSize got =
        FitWindowToRoom({c.wantW, c.wantH}, {c.roomW, c.roomH});
    EXPECT_EQ(got.width, c.w) << c.roomW << "x" << c.roomH;
    EXPECT_EQ(got.height, c.h) << c.roomW << "x" << c.roomH;
  }
}

}  // namespace
