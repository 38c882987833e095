// Draws the side features' windows as the player sees them:
//   harborland_pictures --out DIR [--size WxH] SET…
// with the sets "tasks", "taskbox", "wheel" (mid-spin) and "signin"; the pictures are 540 × 960
// (the headless game's screen) unless --size says otherwise.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FeatureRun.h"
#include "PictureMain.h"
#include "content/showcase/scene/UiAtlas.h"
#include "engine/core/Log.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/RenderSystem.h"

namespace {

using content_test::FakeClock;
using content_test::FeatureRun;

constexpr const char* kTaskWindow = "Home/TaskWindow";

// The first group half done: level 2 reached (collected), 6 of 10 boats, the video watched.
const FeatureRun::Records kTaskProgress = {
    {"UserGameData0",
     R"({"ID":0,"Level":2,"Gold":"[{tK,12},{0,480}]","Diamond":35,"IsModify":false})"},
    {"TrackData0",
     R"({"ID":0,"UsedGold":"[{tK,1},{0,250}]","WatchedAd":1,"FinishBoats":6,"IsModify":false})"},
    {"TaskData0", R"({"ID":0,"atTaskGroup":0,"FinishTasks":"{1}","FinishBox":1,"IsModify":false})"},
};

bool Picture(FeatureRun& run, const std::filesystem::path& file) {
  run.H().Step();
  if (!engine::platform::RenderOffscreen(file)) return false;
  std::printf("wrote %s\n", file.string().c_str());
  return true;
}

// The screen's size the command line asks for.
pictures::PictureOptions g_options;

bool Start(FeatureRun& run, const FeatureRun::Records& records = {}) {
  run.H().SetScreenSize(g_options.width, g_options.height);
  if (run.Start(records)) return true;
  std::fprintf(stderr, "the game did not reach its main page\n");
  return false;
}

bool Tasks(const std::filesystem::path& out) {
  FakeClock clock;
  FeatureRun run(clock);
  engine::RenderSystem render(run.H().GetEngine(), nullptr);
  if (!Start(run, kTaskProgress)) return false;
  bool ok = Picture(run, out / "page-buttons.png");
  run.TapPage("Task");
  run.H().StepSeconds(1.0);
  ok = Picture(run, out / "task-window.png") && ok;
  // Collecting the reached video task plays its burst.
  run.Tap(kTaskWindow, "Content/Panel/Viewport/Items/3/Button");
  run.H().StepSeconds(0.25);
  return Picture(run, out / "task-collect.png") && ok;
}

bool TaskBox(const std::filesystem::path& out) {
  FakeClock clock;
  FeatureRun run(clock);
  engine::RenderSystem render(run.H().GetEngine(), nullptr);
  // Every task of the first group collected.
  if (!Start(run, {{"TaskData0", R"({"ID":0,"FinishTasks":"{1,2,3,4}","FinishBox":4})"}})) {
    return false;
  }
  run.TapPage("Task");
  run.H().StepSeconds(1.0);
  bool ok = Picture(run, out / "task-window-done.png");
  run.Tap(kTaskWindow, "Content/Panel/BoxBtn");
  run.H().StepSeconds(0.6);
  ok = Picture(run, out / "task-box.png") && ok;
  run.Tap("Home/TaskBoxWindow", "Panel/ClaimBtn");
  run.H().StepSeconds(0.3);
  return Picture(run, out / "task-box-claim.png") && ok;
}

bool Wheel(const std::filesystem::path& out) {
  FakeClock clock;
  FeatureRun run(clock);
  engine::RenderSystem render(run.H().GetEngine(), nullptr);
  if (!Start(run)) return false;
  run.TapPage("RotaryTable");
  run.H().StepSeconds(0.6);
  bool ok = Picture(run, out / "wheel.png");
  run.Tap("RotaryTableView", "Panel/FreeBtn");
  run.H().StepSeconds(1.1);
  ok = Picture(run, out / "wheel-spinning.png") && ok;
  run.H().StepSeconds(2.5);
  return Picture(run, out / "wheel-landed.png") && ok;
}

bool SignIn(const std::filesystem::path& out) {
  FakeClock clock;
  FeatureRun run(clock);
  engine::RenderSystem render(run.H().GetEngine(), nullptr);
  // Three days taken, the last yesterday (the clock starts on the first of January).
  if (!Start(run, {FeatureRun::SignedIn(3, "2025-12-31")})) return false;
  // The calendar offers itself within a second of the page.
  run.H().StepSeconds(1.5);
  bool ok = Picture(run, out / "signin.png");
  run.Tap("Common/SignInWindow", "Panel/WatchAd");
  run.H().StepSeconds(0.2);
  return Picture(run, out / "signin-single.png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
  return pictures::RunPictureSets(
      argc, argv, g_options, false,
      {{"tasks", Tasks}, {"taskbox", TaskBox}, {"wheel", Wheel}, {"signin", SignIn}});
}
