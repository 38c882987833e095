// Draws the places' windows and panels as the player sees them, by tapping through the page on
// prepared records:
//   harborland_place_window_pictures --out DIR [--size WxH] [--language zh|en] SET…
// with the sets "park", "seat", "levelup", "map", "production" and "buildsite".

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PictureMain.h"
#include "PlaceWindows.h"
#include "content/showcase/scene/UiAtlas.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/RenderSystem.h"
#include "services/Localization.h"

namespace {

using content_test::FakeClock;
using content_test::FeatureRun;
namespace fs = std::filesystem;

// Path of the main page in the node tree, which Session::TapPage puts before a button's own path.
// Windows are tapped through FeatureRun::Tap instead, which takes the window's name and a path
// inside it.
constexpr const char* kPage = "UIRoot/Page/KTPage/Maingame/";

// The screen's size and the interface language the command line asks for.
pictures::PictureOptions g_options;

// A game at level `level` with plenty of gold, the second park offered when `offered`.
FeatureRun::Records Player(int level, const char* gold, bool offered = false) {
  // The save record is joined as plain text, so `gold` goes in unescaped and may not hold a quote.
  // Player(3, "{tM,900}") gives
  // {"ID":0,"Level":3,"Gold":"{tM,900}","Exp":"{tM,5}","IsModify":false}.
  FeatureRun::Records records = {
      {"UserGameData0", "{\"ID\":0,\"Level\":" + std::to_string(level) + ",\"Gold\":\"" + gold +
                            "\",\"Exp\":\"{tM,5}\",\"IsModify\":false}"}};
  if (offered) {
    records.push_back({"OVManagerData0",
                       R"({"ManagerID":0,"ParkCounter":1,"UnLock":true,"IsSkipMap":true,
                           "IsModify":false})"});
  }
  return records;
}

// One running game with its clock and renderer, built anew by each set. The members' order
// matters: run takes the clock, render takes run's engine, and the reverse order of destruction
// drops the renderer before that engine.
struct Session {
  FakeClock clock;
  FeatureRun run{clock};
  engine::RenderSystem render{run.H().GetEngine(), nullptr};

  bool Start(const FeatureRun::Records& records) {
    // The size is set before the game starts, so the main page already comes up at the size asked
    // for.
    run.H().SetScreenSize(g_options.width, g_options.height);
    if (!run.Start(records)) {
      std::fprintf(stderr, "the game did not reach its main page\n");
      return false;
    }
    // The language changes once the main page is reached, so the start itself runs in the game's
    // own language; an empty code leaves that in place.
    if (!g_options.language.empty())
      Orvane::Localization::Instance().SetLanguage(g_options.language);
    return true;
  }
  Orvane::KTGameCtr* Game() { return run.run.Game(); }
  bool TapPage(const std::string& path) { return run.H().ClickNode(kPage + path); }
  bool Picture(const fs::path& file) {
    // Changes made since the last step, such as a tap, get one frame to take effect before
    // drawing. Each picture therefore also moves the game on by a step.
    run.H().Step();
    if (!engine::platform::RenderOffscreen(file)) return false;
    std::printf("wrote %s\n", file.string().c_str());
    return true;
  }
};

bool Park(const fs::path& out) {
  Session s;
  if (!s.Start(Player(3, "[{tK,2},{0,400}]"))) return false;
  Orvane::UIManager::Instance().OpenWindow("UpgradeParkView", 101001);
  s.run.H().StepSeconds(1.2);
  bool ok = s.Picture(out / "park-window.png");
  s.run.Tap("UpgradeParkView", "Panel/Content/bg/Group/Item0/Btn");
  s.run.H().StepSeconds(1.2);
  // The picture stands before `&& ok` so that it is still drawn after an earlier one failed; the
  // other way round, the short circuit would skip it.
  ok = s.Picture(out / "park-window-bought.png") && ok;
  // The park's managers: the first hired for gold, the second halfway through its videos,
  // the third hired and boosted.
  const std::string cards = "Panel/Content/bg/Managers/";
  // Sets the gold in the running game, whatever the purchase above left of the starting sum, so
  // the hires below don't depend on its price.
  s.Game()->Data().UserGameData().SetGold(Orvane::BigNumber(20000));
  s.run.Tap("UpgradeParkView", cards + "1/LockButton");
  s.run.H().StepSeconds(0.2);
  s.run.Tap("UpgradeParkView", cards + "2/LockButton");
  s.run.H().StepSeconds(1.0);
  s.run.Tap("UpgradeParkView", cards + "3/LockButton");
  s.run.H().StepSeconds(0.2);
  // The third card takes two taps: LockButton hires the manager, then Btn boosts it.
  s.run.Tap("UpgradeParkView", cards + "3/Btn");
  s.run.H().StepSeconds(2.2);
  return s.Picture(out / "park-window-managers.png") && ok;
}

bool Seat(const fs::path& out) {
  Session s;
  if (!s.Start(Player(3, "{tM,900}"))) return false;
  Orvane::UIManager::Instance().OpenWindow("UpgradeSeatPopup", 101001);
  s.run.H().StepSeconds(0.6);
  return s.Picture(out / "new-attraction.png");
}

bool LevelUp(const fs::path& out) {
  Session s;
  if (!s.Start(Player(4, "{0,100}"))) return false;
  bool ok = s.Picture(out / "page-level-up-button.png");
  s.TapPage("BaseUI/Top/TopBar/Left/UpgradeBtn");
  s.run.H().StepSeconds(0.6);
  ok = s.Picture(out / "level-up.png") && ok;
  s.run.Tap("UpgradeRoleView", "Panel/CloseBtn");
  s.run.H().StepSeconds(1.0);
  return s.Picture(out / "level-up-taken-new-park.png") && ok;
}

bool Map(const fs::path& out) {
  Session s;
  if (!s.Start(Player(5, "{tK,3}", true))) return false;
  s.TapPage("BaseUI/Top/TopBar/Right/Map");
  s.run.H().StepSeconds(0.6);
  return s.Picture(out / "map.png");
}

bool Production(const fs::path& out) {
  Session s;
  if (!s.Start(Player(3, "{tK,3}"))) return false;
  s.run.H().StepSeconds(1.2);
  bool ok = s.Picture(out / "production-park.png");
  s.Game()->factoryManager->GoVisitPark(1);
  // 0.45 s catches the view on its way from the park; the 1.5 s after the picture let it arrive.
  s.run.H().StepSeconds(0.45);
  ok = s.Picture(out / "production-flipping.png") && ok;
  s.run.H().StepSeconds(1.5);
  return s.Picture(out / "production-port.png") && ok;
}

bool BuildSite(const fs::path& out) {
  Session s;
  if (!s.Start(Player(5, "[{tK,9},{0,0}]", true))) return false;
  s.Game()->factoryManager->GoVisitPark(3);
  s.run.H().StepSeconds(2.0);
  s.run.H().StepSeconds(0.5);
  bool ok = s.Picture(out / "site-for-sale.png");
  s.TapPage("BaseUI/BuildLockView/View/Lock/LockBtn");
  s.run.H().StepSeconds(2.0);
  ok = s.Picture(out / "site-building.png") && ok;
  // Each of the three taps gets a second of game time before the next, so they are not handled in
  // one go.
  for (int video = 0; video < 3; ++video) {
    s.TapPage("BaseUI/BuildLockView/View/Build/BuildBtn");
    s.run.H().StepSeconds(1.0);
  }
  ok = s.Picture(out / "site-sped-up.png") && ok;
  // Waits for the record to say the park is built instead of guessing a time, and for 30 seconds
  // at most.
  s.run.H().StepUntil([&] { return s.Game()->factoryManager->Record().NextParkComplete; }, 30.0);
  s.run.H().StepSeconds(1.2);
  ok = s.Picture(out / "site-built.png") && ok;
  s.TapPage("BaseUI/BuildLockView/View/Complete/CompleteBtn");
  s.run.H().StepSeconds(3.0);
  return s.Picture(out / "site-opened.png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
  // `true` makes this program accept --language. When no set is named they run in the map's key
  // order, not the order written here: buildsite, levelup, map, park, production, seat.
  return pictures::RunPictureSets(argc, argv, g_options, true,
                                  {{"park", Park},
                                   {"seat", Seat},
                                   {"levelup", LevelUp},
                                   {"map", Map},
                                   {"production", Production},
                                   {"buildsite", BuildSite}});
}
