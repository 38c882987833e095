// Opens the showcase in a window, or runs it headless and writes a picture of its last frame.
//   harborland_showcase [--headless] [--frames N] [--screenshot PATH] [--visitors N]
//                       [--hide-popup] [--icons]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/showcase/scene/Showcase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/WindowDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Node.h"

// Turns the command line into one run of the showcase and reports the outcome as exit code: 0 for
// success, 1 when the window or the picture fails, 2 for arguments it does not accept. The chosen
// scene is loaded and stepped once, visitors and popup are adjusted, and then either a headless
// driver or a window driver runs on from there. A picture is taken after the run, before the
// engine is told to quit.
int main(int argc, char** argv) {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::string screenshot;
  int visitors = 0;
  bool hidePopup = false;
  bool icons = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // A value option given last has no value, matches no branch and ends in the usage text.
    const bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--frames" && hasValue) {
      frames = std::atoll(argv[++i]);
    } else if (a == "--screenshot" && hasValue) {
      screenshot = argv[++i];
    } else if (a == "--icons") {
      icons = true;
    } else if (a == "--hide-popup") {
      hidePopup = true;
    } else if (a == "--visitors" && hasValue) {
      visitors = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: harborland_showcase [--headless] [--frames N] [--screenshot PATH] "
                   "[--visitors N] [--hide-popup] [--icons]\n");
      return 2;
    }
  }

  // A fixed seed, so that runs start from the same random sequence.
  engine::Random::Seed(7);
  engine::Engine engine;
  engine::RenderSystem render(engine, nullptr);
  content::RegisterShowcase(engine);
  engine.LoadScene(icons ? content::kIconSheetScene : content::kShowcaseScene);
  // This frame runs before visitors are added and the popup is looked up, and it is not counted in
  // --frames.
  engine.RunFrame(1.0f / 60.0f);
  if (visitors > 0 && engine.ActiveScene())
    content::AddShowcaseVisitors(*engine.ActiveScene(), visitors);
  if (engine::Node* popup = engine.Find("HUD/Popup"); popup && hidePopup) popup->SetActive(false);

  bool ok = true;
  if (headless) {
    // Half of the 1080 × 1920 UI reference, so the picture keeps its shape.
    engine::input::Screen::SetSize(540, 960);
    // Without --frames this is 120 steps of 1/60 s, two seconds of scene time.
    engine::HeadlessDriver(engine, 1.0f / 60.0f).Run(frames.value_or(120), std::nullopt);
    if (!screenshot.empty()) ok = engine::platform::RenderOffscreen(screenshot);
  } else {
    auto driver = engine::platform::WindowDriver::Create(engine, render);
    if (!driver) return 1;
    driver->Run(frames, std::nullopt);
    if (!screenshot.empty()) ok = driver->Screenshot(screenshot);
  }
  engine.NotifyQuit();
  if (ok && !screenshot.empty()) engine::Log::Infof("wrote {}", screenshot);
  return ok ? 0 : 1;
}
