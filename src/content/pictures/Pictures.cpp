// Takes the pictures of the harbour that docs/pictures keeps: the game started on a prepared
// save, run headless from a fixed seed, photographed offscreen at 540 x 960.
//
//   harborland_harbour_pictures OUT_DIR [NAME ...]
//
// Without names it takes every picture. Each picture is a fresh start of the game in this
// process: a memory store with the prepared records, the same seed, the same frames.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "core/ObjPool.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "economy/EconomyRecords.h"
#include "economy/OVAd.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "game/KTGameCtr.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/page/KTPage.h"
#include "scene/ScenePlace.h"
#include "scene/park/ParkCar.h"
#include "scene/park/ScenePark.h"
#include "services/ServiceSettings.h"

namespace {

using Orvane::GameData;
using Orvane::OVGameConfig;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 20260101;

// The seat level that puts a park at a stage (its seat track's last level of that stage).
constexpr int kStageSeatLevel[4] = {6, 16, 28, 40};

struct Save {
  int docks = 1;
  std::vector<int> dockLengths = {4};
  int boatSpeedLevel = 1;
  int boatSizeLevel = 1;
  int boothLevel = 1;
  int parks = 1;
  std::vector<int> seatLevels = {1};
  int queueLevel = 1;
  int towerLevel = 1;
  // The next park's build site: 0 not offered, 1 for sale, 2 being built, 3 built.
  int site = 0;
  // How far the build has come (while being built).
  float built = 0.0f;
  // The player's gold; below zero leaves a new game's.
  int gold = -1;
};

struct Shot {
  std::string name;
  Save save;
  double seconds = 60.0;
  // The camera rig's z; the view stays as the scene sets it under the rig.
  float rigZ = 0.0f;
  // When set, the run goes on (up to a minute more) until this holds.
  std::function<bool(Orvane::KTGameCtr&)> ready;
  // When set, the camera takes this pose instead (a wide view).
  bool wide = false;
  // The park shown (with rigZ at its slot).
  int park = 0;
  // When set, done once the view is in place, and the picture taken `actSeconds` later.
  std::function<void(Orvane::KTGameCtr&)> act = nullptr;
  double actSeconds = 0.0;
};

void Prepare(const Save& s) {
  auto& port = GameData::Instance().Get<Orvane::OVPortData>(OVGameConfig::DefaultPortID);
  for (int d = 0; d < s.docks; ++d) {
    const int id = OVGameConfig::DefaultDockID[static_cast<std::size_t>(d)];
    if (d > 0) port.PortCounterUp(id);
    while (port.DocksDic()[id] < s.dockLengths[static_cast<std::size_t>(d)]) port.DockLevelUp(id);
    auto& dock = GameData::Instance().Get<Orvane::OVDockData>(id);
    dock.BoothSpeedLevel = s.boothLevel;
    dock.SaveData();
  }
  port.BoatSpeedLevel = s.boatSpeedLevel;
  port.BoatSizeLevel = s.boatSizeLevel;
  port.SaveData();
  auto& parks = GameData::Instance().GetSingle<Orvane::OVManagerData>();
  parks.ParkCounter = s.parks;
  parks.UnLock = s.site > 0;
  parks.NextParkMaking = s.site == 2;
  parks.NextParkComplete = s.site == 3;
  if (s.site == 2) {
    const int next = OVGameConfig::DefaultParkID[static_cast<std::size_t>(s.parks)];
    parks.NextParkMakeTime = static_cast<int>(
        s.built * static_cast<float>(OVGameConfig::GetParkConfig(next).UnlockTime) * 0.01f);
  }
  parks.SaveData();
  for (int p = 0; p < s.parks; ++p) {
    auto& park = GameData::Instance().Get<Orvane::OVParkData>(
        OVGameConfig::DefaultParkID[static_cast<std::size_t>(p)]);
    park.SeatLevel =
        s.seatLevels[static_cast<std::size_t>(std::min<std::size_t>(p, s.seatLevels.size() - 1))];
    park.QueueVolumeLevel = s.queueLevel;
    park.TowerVolumeLevel = s.towerLevel;
    park.SaveData();
  }
  auto& user = GameData::Instance().UserGameData();
  user.Level = 30;
  if (s.gold >= 0) user.SetGold(Orvane::BigNumber(s.gold));
  user.SaveData();
  Orvane::PlayerprefsDataService::UpdateDataList();
}

Orvane::ScenePark* ParkView(int index) {
  engine::Node* n = engine::Engine::Current().Find("SceneRoot/Park" + std::to_string(index + 1));
  return n ? n->GetComponent<Orvane::ScenePark>() : nullptr;
}

// Riders on the ride of park `index`: at least half its seats taken.
std::function<bool(Orvane::KTGameCtr&)> RidersOn(int index) {
  return [index](Orvane::KTGameCtr&) {
    Orvane::ScenePark* view = ParkView(index);
    if (!view || !view->parkCar) return false;
    const auto seats = view->parkCar->car ? view->parkCar->car->seats.size() : 1;
    return view->parkCar->customers.size() * 2 >= seats && !view->parkCar->isStop;
  };
}

// Boats berthed at the port's docks.
std::function<bool(Orvane::KTGameCtr&)> BoatsBerthed(int count) {
  return [count](Orvane::KTGameCtr& game) {
    int berthed = 0;
    for (Orvane::OVDock* dock : game.portManager->Docks())
      for (const auto& boat : dock->boats) berthed += boat->IsReachDock() ? 1 : 0;
    return berthed >= count;
  };
}

std::vector<Shot> Shots() {
  std::vector<Shot> shots;
  Save oneDock;
  oneDock.dockLengths = {8};
  oneDock.boatSpeedLevel = 45;
  oneDock.boatSizeLevel = 12;
  oneDock.boothLevel = 30;
  shots.push_back({"port-one-dock", oneDock, 40.0, 0.0f, BoatsBerthed(4)});
  Save threeDocks = oneDock;
  threeDocks.docks = 3;
  threeDocks.dockLengths = {8, 8, 12};
  threeDocks.boatSizeLevel = 24;
  shots.push_back({"port-three-docks", threeDocks, 40.0, 0.0f, BoatsBerthed(9)});
  for (int p = 0; p < 4; ++p) {
    for (int stage = 0; stage < 4; ++stage) {
      Save s = threeDocks;
      s.parks = p + 1;
      s.seatLevels.assign(static_cast<std::size_t>(p + 1), kStageSeatLevel[3]);
      s.seatLevels[static_cast<std::size_t>(p)] = kStageSeatLevel[stage];
      s.queueLevel = 30;
      s.towerLevel = 30;
      const std::string name =
          "park-" + std::to_string(OVGameConfig::DefaultParkID[static_cast<std::size_t>(p)]) +
          "-stage" + std::to_string(stage);
      shots.push_back(
          {name, s, 70.0 + 25.0 * p, Orvane::ScenePlace::kParkSlots[p], RidersOn(p), false, p});
    }
  }
  // The icons over the docks, with gold enough for their red dots.
  Save rich = threeDocks;
  rich.gold = 100000000;
  shots.push_back({"port-icons", rich, 40.0, 0.0f, BoatsBerthed(6)});
  // The second park's build site at each of its stages, the first park open before it.
  struct SiteShot {
    const char* name;
    int site;
    float built;
    int gold;
  };
  for (const SiteShot& c :
       {SiteShot{"site-for-sale", 1, 0.0f, 0},
        SiteShot{"site-for-sale-affordable", 1, 0.0f, 100000000},
        SiteShot{"site-building-first", 2, 0.2f, 0}, SiteShot{"site-building-second", 2, 0.7f, 0},
        SiteShot{"site-built", 3, 0.0f, 0}}) {
    Save s = threeDocks;
    s.site = c.site;
    s.built = c.built;
    s.gold = c.gold;
    shots.push_back({c.name, s, 3.0, Orvane::KTInputReceiver::Mul[3], nullptr, false, 1});
  }
  // The reward prop drifting over the port, and the burst of gold that its reward brings.
  Shot prop{"reward-prop", rich, 40.0, 0.0f, BoatsBerthed(6)};
  prop.act = [](Orvane::KTGameCtr&) { Orvane::KTGameCtr::OVad->FlutterPropEffect.Invoke(20); };
  prop.actSeconds = 5.0;
  shots.push_back(prop);
  Shot burst{"gold-burst", rich, 40.0, 0.0f, BoatsBerthed(6)};
  burst.act = [](Orvane::KTGameCtr&) {
    Orvane::EventCenter::Broadcast(Orvane::EGameEvent::BigGoldEffectPlay);
  };
  burst.actSeconds = 0.4;
  shots.push_back(burst);
  Save all = threeDocks;
  all.parks = 4;
  all.seatLevels = {kStageSeatLevel[3], kStageSeatLevel[2], kStageSeatLevel[1], kStageSeatLevel[0]};
  all.queueLevel = 30;
  all.towerLevel = 30;
  Shot wide{"harbour-wide", all, 150.0, 0.0f, nullptr};
  wide.wide = true;
  shots.push_back(wide);
  return shots;
}

void ForgetProcessState() {
  Orvane::ControllerManager::Instance().Clean();
  GameData::Reset();
  Orvane::PlayerprefsDataService::Clear();
  Orvane::ObjPool::Clear();
  Orvane::KTGameCtr::isClick = false;
}

bool Take(const Shot& shot, const std::filesystem::path& out) {
  ForgetProcessState();
  // The tutorial done and today's sign-in taken, so that no window covers the harbour.
  auto store = std::make_unique<engine::MemoryStore>();
  store->Set("MasterNewHandData0", R"({"ID":0,"FinishID":"{1,2,3,4,5,6}","IsModify":false})");
  store->Set("UserData0", R"({"ID":0,"SigninDay":")" + Orvane::Utils::GetSystemDay() +
                              R"(","SigninDays":1,"IsModify":false})");
  engine::Storage::Install(std::move(store));
  engine::Random::Seed(kSeed);
  engine::Engine engine;
  engine::RenderSystem render(engine, nullptr);
  Prepare(shot.save);
  content::RegisterGameScenes(engine);
  engine.LoadScene("Boot");
  double t = 0.0;
  Orvane::KTGameCtr* game = nullptr;
  while (t < shot.seconds) {
    engine.RunFrame(kFrame);
    t += kFrame;
  }
  game = Orvane::ControllerManager::Instance().GetController<Orvane::KTGameCtr>("KTGameCtr");
  if (!game || !game->IsBuilt()) {
    engine::Log::Error("the game did not start for " + shot.name);
    return false;
  }
  // The page opens at the first park once the tutorial is done; the picture's place is the
  // page's view too, so that its bars are that place's.
  const int place = shot.rigZ == 0.0f ? 1 : 2 + shot.park;
  auto* page =
      dynamic_cast<Orvane::KTPage*>(Orvane::UIManager::Instance().GetUI(Orvane::KTGameCtr::kPage));
  if (Orvane::KTInputReceiver* input = page ? page->InputReceiver() : nullptr) {
    Orvane::KTInputReceiver::index = place;
    input->SwitchFactory.Invoke(place);
  }
  // A second at least, for the page's bars to change over.
  for (double extra = 0.0; extra < 61.0; extra += kFrame) {
    if (extra >= 1.0 && (!shot.ready || shot.ready(*game))) break;
    engine.RunFrame(kFrame);
  }
  engine::Node* rig = engine.Find(Orvane::ScenePlace::kRigName);
  if (rig) {
    rig->SetPosition({0, 0, shot.rigZ});
    if (shot.wide) {
      engine::Node* camera = rig->Find("Main Camera");
      // High over the sea off the port, looking across the docks down the coast to the parks.
      camera->SetPosition({-190, 420, 460});
      camera->LookAt({42, 0, -215});
      if (auto* lens = camera->GetComponent<engine::Camera>()) lens->farClipPlane = 2500.0f;
      // No player sees the harbour from here: the page stays out of this picture.
      if (page) page->node().SetActive(false);
    }
  }
  // One more frame so that everything stands where the camera now looks.
  engine.RunFrame(kFrame);
  if (shot.act) {
    shot.act(*game);
    for (double extra = 0.0; extra < shot.actSeconds; extra += kFrame) engine.RunFrame(kFrame);
  }
  const bool ok = engine::platform::RenderOffscreen(out / (shot.name + ".png"));
  engine.NotifyQuit();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: harborland_harbour_pictures OUT_DIR [NAME ...]\n");
    return 2;
  }
  engine::Log::SetLevel(engine::LogLevel::Warning);
  Orvane::Encryption::DeclareSettings();
  Orvane::DeclareServiceSettings();
  content::DeclareGameSettings();
  engine::Settings::Set("channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false}})"));
  engine::input::Screen::SetSize(540, 960);
  content::RegisterUiAtlas();
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::vector<std::string> names(argv + 2, argv + argc);
  int failures = 0;
  for (const Shot& shot : Shots()) {
    if (!names.empty() && std::find(names.begin(), names.end(), shot.name) == names.end()) continue;
    if (Take(shot, out)) {
      std::printf("wrote %s\n", (out / (shot.name + ".png")).c_str());
    } else {
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
