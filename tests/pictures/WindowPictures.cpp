// Draws the place windows as the player sees them:
//   harborland_window_pictures --out DIR [--size WxH] [--language zh|en] SET…
// with the sets "dock" (the dock window with its manager cards in each state, and at a
// rebuild point) and "decoration" (the port's and a park's decorations, and a bought
// decoration's flight); 540 × 960 unless --size says otherwise.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FeatureRun.h"
#include "PictureMain.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "engine/core/Log.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/RenderSystem.h"
#include "game/KTGameCtr.h"
#include "services/Localization.h"

namespace {

using content_test::FakeClock;
using content_test::FeatureRun;

// The screen's size and the interface language the command line asks for.
pictures::PictureOptions g_options;

bool Picture(FeatureRun& run, const std::filesystem::path& file) {
  run.H().Step();
  if (!engine::platform::RenderOffscreen(file)) return false;
  std::printf("wrote %s\n", file.string().c_str());
  return true;
}

bool Start(FeatureRun& run, const FeatureRun::Records& records, int gold) {
  run.H().SetScreenSize(g_options.width, g_options.height);
  if (!run.Start(records)) {
    std::fprintf(stderr, "the game did not reach its main page\n");
    return false;
  }
  run.run.Game()->Data().UserGameData().SetGold(Orvane::BigNumber(gold));
  if (!g_options.language.empty()) Orvane::Localization::Instance().SetLanguage(g_options.language);
  return true;
}

void Open(FeatureRun& run, const std::string& window, int placeID) {
  Orvane::UIManager::Instance().OpenWindow(window, engine::Value(placeID));
  run.H().StepSeconds(1.2);
}

// Two docks; managers 1 hired, 2 halfway through its videos, 3 hired and boosted, 4 not hired.
const FeatureRun::Records kManagers = {
    {"OVPortData103001",
     R"({"PortID":103001,"PortCounter":2,"BoatSpeedLevel":1,"BoatSizeLevel":1,)"
     R"("DockLevel":9,"docksLevel":"{102001,8};{102002,4};","IsModify":false})"},
    {"ManagerData103001", R"({"SceneID":103001,"AdTimesDetail":{"2":1},)"
                          R"("ManagerDetail":{"1":1,"3":1},"ModelID":[],)"
                          R"("BuffTime":{"3":200},"IsModify":false})"},
    {"UserGameData0", R"({"ID":0,"Level":4,"IsModify":false})"},
};

const FeatureRun::Records kRebuild = {
    {"OVDockData102001", R"({"DockID":102001,"BoothSpeedLevel":12,"TicketLevel":12,)"
                         R"("RebuildTimes":0,"IsModify":false})"},
    {"UserGameData0", R"({"ID":0,"Level":3,"IsModify":false})"},
};

bool Dock(const std::filesystem::path& out) {
  bool ok = true;
  {
    FakeClock clock;
    FeatureRun run(clock);
    engine::RenderSystem render(run.H().GetEngine(), nullptr);
    if (!Start(run, kManagers, 4500)) return false;
    Open(run, "UpgradeDockView", 102002);
    ok = Picture(run, out / "dock.png") && ok;
  }
  {
    FakeClock clock;
    FeatureRun run(clock);
    engine::RenderSystem render(run.H().GetEngine(), nullptr);
    // Too little gold for the gold hire: its card is grey.
    if (!Start(run, kRebuild, 1200)) return false;
    Open(run, "UpgradeDockView", 102001);
    ok = Picture(run, out / "dock-rebuild.png") && ok;
  }
  return ok;
}

const FeatureRun::Records kDecorations = {
    {"UserGameData0", R"({"ID":0,"Level":5,"IsModify":false})"},
    {"DecorationData103001",
     R"({"DecID":103001,"Detail":{"balloon":3,"icecreamCar":0},"IsModify":false})"},
    {"DecorationData101001",
     R"({"DecID":101001,"Detail":{"balloon":0,"icecreamCar":10},"IsModify":false})"},
};

bool Decoration(const std::filesystem::path& out) {
  FakeClock clock;
  FeatureRun run(clock);
  engine::RenderSystem render(run.H().GetEngine(), nullptr);
  if (!Start(run, kDecorations, 6000)) return false;
  Open(run, "DecorationView", 103001);
  bool ok = Picture(run, out / "decoration-port.png");
  Orvane::UIManager::Instance().CloseWindow("DecorationView");
  Open(run, "DecorationView", 101001);
  ok = Picture(run, out / "decoration-park.png") && ok;
  // The first balloons of the park fly from their row to their place.
  run.Tap("DecorationView", "Content/bg/Items/balloon/Btn");
  run.H().StepSeconds(0.9);
  ok = Picture(run, out / "decoration-flight.png") && ok;
  run.H().StepSeconds(4.0);
  return Picture(run, out / "decoration-landed.png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
  return pictures::RunPictureSets(argc, argv, g_options, true,
                                  {{"dock", Dock}, {"decoration", Decoration}});
}
