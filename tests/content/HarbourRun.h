/*
 * Starts the real game on a prepared save and gives tests short ways to reach its harbour scene. A
 * test describes its save with plain levels, and Start writes them into the game's records, runs
 * an optional hook, boots and waits until the main page is open. After that the lookup helpers
 * find the views by their node paths, and time passes only when a test steps the harness. The
 * records and the object pool are shared by the whole process, so they are cleared between tests.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "config/OVGameConfig.h"
#include "core/ObjPool.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "economy/EconomyRecords.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "scene/SceneRoot.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/park/ParkCar.h"
#include "scene/park/ScenePark.h"
#include "scene/port/SceneBoatView.h"
#include "scene/port/SceneDock.h"
#include "scene/port/ScenePort.h"

namespace content_test {

// A prepared save: how far the port and the parks have come.
struct HarbourSave {
  // One length per dock, in the order of the default dock ids, so the list must not be longer than
  // that table. The parks' list follows the same rule.
  std::vector<int> dockLengths = {4};
  int boatSpeedLevel = 1;
  int boatSizeLevel = 1;
  int boothLevel = 1;
  // Seat level of each open park (its stage follows from it).
  std::vector<int> seatLevels = {1};
  int queueLevel = 1;
  int towerLevel = 1;
  int playerLevel = 1;

  // Every dock at its longest, every park open at its last stage with full queues.
  static HarbourSave Full() {
    HarbourSave s;
    s.dockLengths = {8, 8, 27};
    s.boatSpeedLevel = 60;
    s.boatSizeLevel = 30;
    s.boothLevel = 60;
    s.seatLevels = {40, 40, 40, 40};
    s.queueLevel = 30;
    s.towerLevel = 30;
    s.playerLevel = 60;
    return s;
  }
};

// The game started through its real start-up on a prepared save, with its harbour scene.
class HarbourFixture : public ::testing::Test {
 protected:
  // A failed ASSERT leaves Start but not the calling test, and game may then still be null.
  void Start(const HarbourSave& save = {}, std::function<void()> beforeBoot = nullptr) {
    run_.SkipConsent();
    Prepare(save);
    // Runs after the save is written and before anything is loaded, so a hook can still change
    // records, stored text or scenes.
    if (beforeBoot) beforeBoot();
    ASSERT_TRUE(run_.harness.Boot("Boot"));
    ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 5.0));
    game = run_.Game();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsBuilt());
  }
  // The pool outlives a test's scene, so it is emptied here, while the fixture's engine still
  // exists; members are destroyed after TearDown.
  void TearDown() override { Orvane::ObjPool::Clear(); }

  static void Prepare(const HarbourSave& s) {
    using Orvane::GameData;
    using Orvane::OVGameConfig;
    auto& port = GameData::Instance().Get<Orvane::OVPortData>(OVGameConfig::DefaultPortID);
    for (std::size_t d = 0; d < s.dockLengths.size(); ++d) {
      const int id = OVGameConfig::DefaultDockID[d];
      // The first dock is open from the start, so the counter goes up only for the later ones. The
      // loop below then adds one level at a time and leaves a dock that is already long enough
      // alone.
      if (d > 0) port.PortCounterUp(id);
      while (port.DocksDic()[id] < s.dockLengths[d]) port.DockLevelUp(id);
      auto& dock = GameData::Instance().Get<Orvane::OVDockData>(id);
      dock.BoothSpeedLevel = s.boothLevel;
      dock.SaveData();
    }
    port.BoatSpeedLevel = s.boatSpeedLevel;
    port.BoatSizeLevel = s.boatSizeLevel;
    port.SaveData();
    auto& parks = GameData::Instance().GetSingle<Orvane::OVManagerData>();
    parks.ParkCounter = static_cast<int>(s.seatLevels.size());
    parks.SaveData();
    for (std::size_t p = 0; p < s.seatLevels.size(); ++p) {
      auto& park = GameData::Instance().Get<Orvane::OVParkData>(OVGameConfig::DefaultParkID[p]);
      park.SeatLevel = s.seatLevels[p];
      park.QueueVolumeLevel = s.queueLevel;
      park.TowerVolumeLevel = s.towerLevel;
      park.SaveData();
    }
    auto& user = GameData::Instance().UserGameData();
    user.Level = s.playerLevel;
    user.SaveData();
    // Comes after the last SaveData, so the update covers all the records changed above.
    Orvane::PlayerprefsDataService::UpdateDataList();
  }

  testing_support::Harness& H() { return run_.harness; }
  engine::Node* Find(const std::string& path) { return run_.harness.Find(path); }
  // This and the lookups below use the found node without a check, so they need the harbour scene
  // to be loaded and the node to exist.
  Orvane::SceneRoot* Root() { return Find("SceneRoot")->GetComponent<Orvane::SceneRoot>(); }
  Orvane::SceneBoatView* Boats() {
    return Find("SceneRoot/Port/Boats")->GetComponent<Orvane::SceneBoatView>();
  }
  Orvane::ScenePort* Port() { return Find("SceneRoot/Port")->GetComponent<Orvane::ScenePort>(); }
  Orvane::ScenePark* Park(int index) {
    // Indexes start at 0 and node names at 1: Park(0) is SceneRoot/Park1. Dock() counts the same
    // way.
    return Find("SceneRoot/Park" + std::to_string(index + 1))->GetComponent<Orvane::ScenePark>();
  }
  Orvane::SceneDock* Dock(int index) {
    return Find("SceneRoot/Port/Dock" + std::to_string(index + 1))
        ->GetComponent<Orvane::SceneDock>();
  }
  // Every visitor figure that exists, in use or idle.
  std::vector<Orvane::SceneCustomer*> Figures() {
    std::vector<Orvane::SceneCustomer*> out;
    engine::Scene* scene = H().GetEngine().ActiveScene();
    // Goes through all root nodes because idle figures may hang under the pool's node and not
    // under the harbour.
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      auto found = scene->RootAt(i)->GetComponentsInChildren<Orvane::SceneCustomer>(true);
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  void Seconds(double s) { run_.harness.StepSeconds(s); }

  FakeClock clock_;
  GameRun run_{clock_};
  Orvane::KTGameCtr* game = nullptr;
};

}  // namespace content_test
