/*
 * Puts the harbour scene into unusual states and checks that it reports them, or copes, and keeps
 * running. Each test prepares a save, may change records or the scene through the hook that Start
 * runs before booting, and then drives the simulation by time, by purchases or by invoking its
 * events directly. The results are read from the scene's views and from the log. The simulation
 * decides what exists and the views follow it, so many checks compare the two after a change.
 */
#include <gtest/gtest.h>

#include "HarbourRun.h"
#include "content/harbour/HarbourScene.h"
#include "data/NumUtils.h"
#include "economy/OVAd.h"
#include "economy/OVDock.h"
#include "economy/OVPark.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/paths/PathGraph.h"
#include "scene/SceneEvents.h"
#include "scene/ScenePlace.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/port/DockGame.h"
#include "scene/port/DockModelObj.h"
#include "scene/port/DockRoot.h"

namespace {

using content_test::HarbourFixture;
using content_test::HarbourSave;
using Orvane::CustomerManager;
using Orvane::CustomerPtr;
using DecorationType = Orvane::OVGameConfig::DecorationType;

class HarbourFaultsTest : public HarbourFixture {
 protected:
  // High boat and booth levels keep the waits for visitors short. Callers get their own copy and
  // replace the dock or seat lists as they need.
  static HarbourSave Busy() {
    HarbourSave save;
    save.dockLengths = {8};
    save.boatSpeedLevel = 40;
    save.boatSizeLevel = 20;
    save.boothLevel = 40;
    return save;
  }
  // Writes the timer of ad slot 0 directly instead of playing an ad. The scene reacts in the next
  // step, so callers step once before they look.
  void SpeedBoost(bool on) {
    Orvane::OVAd* ad = Orvane::KTGameCtr::OVad;
    ad->curRightAd = 0;
    ad->adTimer = on ? 600.0f : 0.0f;
  }
  void LookAt(float rigZ) { Find(Orvane::ScenePlace::kRigName)->SetPosition({0, 0, rigZ}); }
  // Pooled figures count too, because Figures() includes inactive nodes. The number falls only
  // when a figure is really destroyed.
  int Alive() { return static_cast<int>(Figures().size()); }
};

TEST_F(HarbourFaultsTest, MorePlacesThanViewsAreReportedAndTheViewsThereAreKeepWorking) {
  HarbourSave save = Busy();
  save.dockLengths = {8, 4};
  save.seatLevels = {1, 1};
  // The hook runs after the save is prepared and before the boot, so this builder is in place when
  // the scene is loaded.
  Start(save, [&] {
    H().RegisterScene("Orvane", 3, [](engine::Scene& scene) {
      content::harbour::BuildHarbour(scene);
      // A scene authored with one dock place and one park view only.
      for (const char* gone : {"SceneRoot/Port/Dock2", "SceneRoot/Port/Dock3", "SceneRoot/Park2",
                               "SceneRoot/Park3", "SceneRoot/Park4"})
        engine::Node::DestroyImmediate(scene.Find(gone));
    });
  });
  // The save has two docks and two parks but one view of each is left, so the second id of each
  // kind is the one reported.
  EXPECT_TRUE(H().Logs().Contains("the port has 1 dock places; dock 102002 has none"));
  EXPECT_TRUE(H().Logs().Contains("the scene has 1 park views; park 101002 has none"));
  Seconds(60.0);
  EXPECT_FALSE(Boats()->boatObj.empty());
  // Visitors may be waiting or riding at this moment; either is enough. An empty queue with three
  // riders passes, while an empty queue with an empty ride fails.
  EXPECT_FALSE(Park(0)->queuePlatforms.empty() && Park(0)->parkCar->customers.empty());
}

TEST_F(HarbourFaultsTest, FireworksPlayWhileTheBoostRunsAtTheirPlaceAndStopWithIt) {
  HarbourSave save;
  save.seatLevels = {1, 1};
  Start(save);
  Orvane::ParticlePlayControll* port = Port()->fireworksPoint;
  Orvane::ParticlePlayControll* park = Park(0)->fireworksPoint;
  ASSERT_NE(port, nullptr);
  // One-shot shells: each round ends by itself, and the place starts the next.
  for (auto* e : port->node().GetComponentsInChildren<engine::particles::ParticleEmitter>(true))
    EXPECT_FALSE(e->settings.looping);
  EXPECT_FALSE(port->node().ActiveSelf());
  SpeedBoost(true);
  H().Step();
  EXPECT_TRUE(port->node().ActiveSelf());
  EXPECT_FALSE(park->node().ActiveSelf()) << "the camera shows the port";
  // The second flag can be set only after a frame in which the place was off, so one long round
  // that never ends does not pass as two.
  bool ended = false, again = false;
  for (int i = 0; i < 400; ++i) {
    H().Step();
    if (!port->node().ActiveSelf()) ended = true;
    if (ended && port->node().ActiveSelf()) again = true;
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(again) << "a round that ends is followed by the next";
  LookAt(Orvane::ScenePlace::kParkSlots[0]);
  // Moving the camera does not cut a running round short, so the port gets up to 10 seconds to
  // finish its last one.
  H().StepUntil([&] { return !port->node().ActiveSelf(); }, 10.0);
  Seconds(5.0);
  EXPECT_FALSE(port->node().ActiveSelf()) << "not restarted while the camera is elsewhere";
  // The park may be between two rounds just now, hence the extra second. It also makes sure the
  // place is on before the boost is ended, so the last check sees a real change.
  EXPECT_TRUE(park->node().ActiveSelf() ||
              H().StepUntil([&] { return park->node().ActiveSelf(); }, 1.0));
  SpeedBoost(false);
  H().Step();
  EXPECT_FALSE(park->node().ActiveSelf()) << "the boost's end switches them off at once";
}

TEST_F(HarbourFaultsTest, AVisitorTheSceneHasNoFigureForIsReportedAndGivenOneAtTheParkEntrance) {
  Start(Busy());
  Orvane::OVDock* dock = game->portManager->Docks().front();
  // A ticket for a visitor the dock's queue never showed: the port's own handler sends it on.
  auto stranger = std::make_shared<Orvane::OVCustomer>(0.0f, 15000.0f);
  // Invoking the dock's event by hand skips the queue, so the scene hears of a paid ticket for a
  // visitor it has no walker for. The amount is zero.
  dock->OnCreatGold.Invoke(dock->DockID(), Orvane::BigNumber(), stranger);
  EXPECT_TRUE(H().Logs().Contains("a visitor paid at a dock without a figure in its queue"));
  EXPECT_EQ(CustomerManager::toPark0.count(stranger.get()), 0u);
  // A visitor off a boat that is not on screen gets a fresh figure in the queue.
  auto boat = std::make_shared<Orvane::OVBoat>(50, 1, dock->DockID(), 104001);
  auto offBoat = std::make_shared<Orvane::OVCustomer>(4000.0f, 8000.0f);
  dock->OnStartCreatCustomerToPool.Invoke(boat, dock->DockID(), offBoat);
  EXPECT_TRUE(H().Logs().Contains("a visitor stepped off a boat that is not on screen"));
  ASSERT_EQ(Boats()->Platforms.count(offBoat.get()), 1u);
  EXPECT_NE(Boats()->Platforms.at(offBoat.get())->sceneCustomer, nullptr);
  // The simulation's own queue does not hold this visitor, so the test removes the walker itself.
  // Reset comes first, because after the erase the map no longer leads to it.
  Boats()->Platforms.at(offBoat.get())->Reset();
  Boats()->Platforms.erase(offBoat.get());
  // The stranger reaches the park without a walker: it appears at the entrance and queues.
  Orvane::OVPark* park = game->factoryManager->Parks().front();
  // Set in the handler before the checks, so the wait below ends even if one of them fails; an
  // ASSERT inside the handler leaves just the handler.
  bool queued = false;
  engine::Connection watching = park->OnCustomerStartQueue.Add([&](const CustomerPtr& c) {
    if (c != stranger) return;
    queued = true;
    // The visitor has just joined the queue, so its walker is the last one in the list.
    Orvane::NodeMovePlatform* walker = Park(0)->queuePlatforms.back();
    EXPECT_TRUE(walker->IsBoundTo(*c));
    ASSERT_NE(walker->sceneCustomer, nullptr);
    EXPECT_TRUE(walker->sceneCustomer->node().ActiveSelf());
    const engine::Vector3 gate =
        engine::paths::PathGraph::Current()->Position(Park(0)->EnterGamePoint);
    EXPECT_LT(engine::Vector3::Distance(walker->GetNode()->Position(), gate), 2.5f);
  });
  ASSERT_TRUE(H().StepUntil([&] { return queued; }, 30.0));
  EXPECT_TRUE(H().Logs().Contains(Orvane::ScenePark::kNoWalker));
}

TEST_F(HarbourFaultsTest, ANewStageSendsItsRidersFiguresBackToThePoolAndSeatsTheNextOnTheNewRide) {
  HarbourSave save = Busy();
  save.dockLengths = {8, 8};
  save.seatLevels = {6};  // the first stage's last seat level
  Start(save);
  Orvane::OVPark* park = game->factoryManager->Parks().front();
  Orvane::ScenePark* view = Park(0);
  ASSERT_TRUE(H().StepUntil([&] { return view->parkCar->customers.size() >= 4; }, 120.0));
  const int alive = Alive();
  // The figures are copied out first, since the upgrade empties the list of riders and replaces
  // the ride that holds it.
  std::vector<Orvane::SceneCustomer*> riders;
  for (const auto& [seat, figure] : view->parkCar->customers) riders.push_back(figure);
  // Kept for comparing addresses and not dereferenced after the upgrade, when the old ride may be
  // gone.
  Orvane::ParkCar* oldRide = view->parkCar;
  game->Data().UserGameData().SetGold(Orvane::NumUtils::Parse("{tT,1}"));
  // Seat level 6 is the last of stage index 0, so one more level moves the park to stage index 1
  // and a new ride.
  game->factoryManager->Upgrade(Orvane::OVGameConfig::UpgradePointType::parkSeatLevel,
                                park->ParkID());
  ASSERT_EQ(park->ParkSenceIndex(), 1);
  EXPECT_NE(view->parkCar, oldRide);
  EXPECT_TRUE(view->parkCar->customers.empty());
  for (Orvane::SceneCustomer* figure : riders) {
    EXPECT_FALSE(figure->node().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(figure->node().Parent(), CustomerManager::Root());
  }
  // A step lets pending destruction happen before the count. A figure still attached to the old
  // ride would be missing from it.
  H().Step();
  EXPECT_EQ(Alive(), alive) << "no pooled figure went down with the old ride";
  ASSERT_TRUE(H().StepUntil([&] { return !view->parkCar->customers.empty(); }, 60.0));
  for (const auto& [seat, figure] : view->parkCar->customers)
    EXPECT_EQ(figure->node().GetComponentInParent<Orvane::ParkCar>(), view->parkCar);
}

TEST_F(HarbourFaultsTest, EveryParksRideTakesItsSettingsFromItsParkEvenWithoutATableEntry) {
  HarbourSave save = Busy();
  save.dockLengths = {8, 8, 4};
  save.seatLevels = {6, 6, 6, 6};
  Start(save);
  const auto& parks = game->factoryManager->Parks();
  ASSERT_EQ(parks.size(), 4u);
  for (std::size_t p = 0; p < parks.size(); ++p) {
    Orvane::ScenePark* view = Park(static_cast<int>(p));
    ASSERT_NE(view->parkCar, nullptr) << parks[p]->ParkID();
    // Compares addresses: the view must hold the very ride object that its park in the simulation
    // runs, not an equal one.
    EXPECT_EQ(view->parkCar->car, parks[p]->gameCar.get()) << parks[p]->ParkID();
    EXPECT_EQ(view->parkCar->hideSeat, parks[p]->Setting().hideSeat) << parks[p]->ParkID();
    EXPECT_EQ(view->parkCar->ParkIDStr, std::to_string(parks[p]->ParkID()));
  }
  // The last park, which the settings table leaves out, seats and carries its riders too.
  Orvane::ScenePark* last = Park(3);
  // The last park lies at the end of the chain of parks, so its first rider gets a much longer
  // limit than a visitor to the first park.
  ASSERT_TRUE(H().StepUntil([&] { return !last->parkCar->customers.empty(); }, 300.0));
}

TEST_F(HarbourFaultsTest, AParkWithoutExitsForItsEntranceSendsPassersByTheSceneExit) {
  Start(Busy());
  Orvane::ScenePark* view = Park(0);
  view->enterToExit.clear();
  // Every visitor passes the park: its queue takes no one.
  game->factoryManager->Parks().front()->Queue().MaxVolume = 0;
  Orvane::OVPark* park = game->factoryManager->Parks().front();
  bool passed = false;
  engine::Connection watching =
      park->TransporterToNext().OnCustomerStartMove.Add([&](const CustomerPtr& c) {
        auto walker = CustomerManager::toPark0.find(c.get());
        // If the walker is missing, the ASSERT returns before the flag is set, and the wait below
        // then runs to its limit and fails as well.
        ASSERT_NE(walker, CustomerManager::toPark0.end());
        // With no exits listed for the entrance, the way leads straight to the scene's end point
        // instead of to an exit of the park.
        EXPECT_EQ(walker->second->node.to, Root()->EndPoint);
        passed = true;
      });
  ASSERT_TRUE(H().StepUntil([&] { return passed; }, 60.0));
  EXPECT_TRUE(H().Logs().Contains("park 101001 names no exit for node"));
}

TEST_F(HarbourFaultsTest, PortDecorationsStandAtTheFirstDockAtLoadAsInPlay) {
  HarbourSave save = Busy();
  save.dockLengths = {8, 8, 4};
  // The decoration is put into the port's record before the boot, so the balloon comes from
  // loading and not from a purchase.
  Start(save, [] {
    auto& decorations = Orvane::GameData::Instance().Get<Orvane::DecorationData>(103001);
    decorations.Detail["balloon"] = 1;
    decorations.SaveData();
  });
  EXPECT_TRUE(Dock(0)->dockGame->HasModel(DecorationType::balloon));
  EXPECT_FALSE(Dock(1)->dockGame->HasModel(DecorationType::balloon));
  EXPECT_FALSE(Dock(2)->dockGame->HasModel(DecorationType::balloon));
  // A purchase at the port flies to the first dock only, and only once per type.
  std::vector<engine::Node*> targets;
  engine::Connection flights = Orvane::ListenSceneEventFn<Orvane::EGameEvent::DecorationEffectPlay>(
      [&](DecorationType, engine::Node*, engine::Node* target) { targets.push_back(target); });
  // Two purchases are announced but one flight is expected: the balloon already stands at the
  // dock, so its purchase yields no target.
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::DecorationEffectStartPlay>(
      DecorationType::icecreamCar, static_cast<engine::Node*>(nullptr), 103001);
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::DecorationEffectStartPlay>(
      DecorationType::balloon, static_cast<engine::Node*>(nullptr), 103001);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], Dock(0)->dockGame->decorationPoints[1]);
  // Stands in for the end of the flight: the model is built at the target the flight was given,
  // and not before.
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::DecorationStartCreatorModel>(
      DecorationType::icecreamCar, targets[0]);
  EXPECT_TRUE(Dock(0)->dockGame->HasModel(DecorationType::icecreamCar));
  EXPECT_FALSE(Dock(1)->dockGame->HasModel(DecorationType::icecreamCar));
}

TEST_F(HarbourFaultsTest, APierGoesToTheDockThatGrewAndDockPlacesShowWhatIsBuilt) {
  HarbourSave save = Busy();
  save.dockLengths = {8, 3};
  Start(save);
  const auto open = [&](int d) { return Dock(d)->modelObj->OpenPiers(); };
  EXPECT_EQ(open(0), 8);
  EXPECT_EQ(open(1), 3);
  auto* frame = Port()->dockRoot;
  // The places are listed in reverse: entry 0 belongs to the third dock and entry 1 to the second.
  ASSERT_EQ(frame->buildPoint.size(), 2u);
  EXPECT_TRUE(frame->buildPoint[0]->ActiveSelf()) << "the third dock's place is for sale";
  EXPECT_FALSE(frame->buildPoint[1]->ActiveSelf()) << "the second dock is built";
  game->Data().UserGameData().SetGold(Orvane::NumUtils::Parse("{tT,1}"));
  // The first dock is already at its full 8, so the new pier goes to the second, which grows from
  // 3 to 4.
  game->portManager->UpgradePort(Orvane::OVGameConfig::UpgradePointType::portDockLevel);
  EXPECT_EQ(open(0), 8);
  EXPECT_EQ(open(1), 4);
  auto* model = Dock(1)->modelObj;
  // The end point sits at the last open pier, counted from 0: with 4 piers that is 3 spacings
  // beyond pos_0.
  EXPECT_NEAR(model->EndPoint->LocalPosition().z,
              3.0f * Orvane::DockModelObj::kPierSpacing + model->pos_0.z, 1e-4f);
  // Growing the second dock to its end opens the third.
  for (int i = 0; i < 5; ++i)
    game->portManager->UpgradePort(Orvane::OVGameConfig::UpgradePointType::portDockLevel);
  // Of the five upgrades, four take the second dock from 4 to 8, and the remaining one gives the
  // third dock its first pier.
  EXPECT_EQ(game->portManager->Record().PortCounter, 3);
  EXPECT_EQ(open(2), 1);
  EXPECT_FALSE(frame->buildPoint[0]->ActiveSelf()) << "three docks: no place left for sale";
  // A dock that is as long as the simulation says takes no pier.
  game->portManager->UpgradeDockLevel.Invoke(false);
  EXPECT_EQ(open(0), 8);
  EXPECT_EQ(open(1), 8);
  EXPECT_EQ(open(2), 1);
}

TEST_F(HarbourFaultsTest, ADockOfLengthZeroShowsNoPierAndEndsBeforeTheFirst) {
  Start(Busy(), [&] {
    // Written to the store as text because Prepare can only raise a dock's length, not set it to
    // 0.
    H().Store().Set("OVPortData103001",
                    R"({"PortID":103001,"PortCounter":2,"BoatSpeedLevel":1,"BoatSizeLevel":1,)"
                    R"("DockLevel":9,"docksLevel":"{102001,8};{102002,0};","IsModify":false})");
    // Drops the records Prepare left in memory; otherwise the game could go on using those instead
    // of the text just stored.
    Orvane::GameData::Reset();
  });
  auto* model = Dock(1)->modelObj;
  EXPECT_EQ(model->OpenPiers(), 0);
  // The same rule as for longer docks, with the last pier's index at 0 - 1 = -1: one spacing
  // before pos_0.
  EXPECT_NEAR(model->EndPoint->LocalPosition().z,
              model->pos_0.z - Orvane::DockModelObj::kPierSpacing, 1e-4f);
}

TEST_F(HarbourFaultsTest, HiredManagersStandAtTheirPointsAndOneTooManyIsReported) {
  Start(Busy(), [] {
    auto& managers = Orvane::GameData::Instance().Get<Orvane::ManagerData>(103001);
    // Entered as 3 and then 1, yet the figures are expected as 1 and then 3.
    managers.ManagerDetail["3"] = 1;
    managers.ManagerDetail["1"] = 1;
    managers.SaveData();
  });
  Orvane::ScenePort* port = Port();
  ASSERT_EQ(port->Manager.size(), 2u);
  EXPECT_EQ(port->Manager[0]->Name(), "105001") << "in the record's order";
  EXPECT_EQ(port->Manager[1]->Name(), "105003");
  // Points are handed out by position in the list and not by manager id: manager 3 comes second
  // and takes point 1.
  EXPECT_LT(
      engine::Vector3::Distance(port->Manager[1]->Position(), port->ManagerPoint[1]->Position()),
      1e-4f);
  for (int id : {2, 4}) game->portManager->Managers().LockManager.Invoke(id);
  EXPECT_EQ(port->Manager.size(), 4u);
  // Four managers fill the points, so a fifth event finds none free. The list stays at 4 and the
  // shortage is logged.
  game->portManager->Managers().LockManager.Invoke(2);
  EXPECT_EQ(port->Manager.size(), 4u);
  EXPECT_TRUE(H().Logs().Contains(Orvane::ScenePort::kNoManagerPoint));
}

}  // namespace
