/*
 * Plays the harbour frame by frame and holds what is on screen against the simulation behind it. A
 * test fills a HarbourSave, calls Start, lets time pass, and then reads both sides: docks, parks
 * and travelling visitors from game, and boats, movers and ride cars from the scene's views. The
 * views' maps are keyed by raw customer or boat pointers, so the keys come from the simulation's
 * own lists. ExpectSceneMatchesSimulation compares the two sides at one moment, while other tests
 * time single boats, measure the spacing of lines or follow one visitor from the dock to the exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "HarbourRun.h"
#include "economy/OVDock.h"
#include "economy/OVPark.h"
#include "engine/paths/PathGraph.h"
#include "engine/scene/Scene.h"
#include "scene/movers/CurvyPathMove.h"
#include "scene/movers/IMovePlatform.h"
#include "scene/movers/NodePathMove.h"
#include "scene/port/DockPath.h"
#include "scene/port/SceneBoatModel.h"

namespace {

using content_test::HarbourFixture;
using content_test::HarbourSave;
using Orvane::CustomerManager;
using Orvane::CustomerPtr;

class HarbourRunTest : public HarbourFixture {
 protected:
  // Every visitor of the simulation has its figure where the simulation says, and every
  // figure in use is carried by something that is itself in use.
  void ExpectSceneMatchesSimulation() {
    // The ASSERTs here guard iterators and pointers that the next lines dereference. In a void
    // helper they leave only the helper, so the calling test runs on with the failure recorded.
    Orvane::SceneBoatView* boats = Boats();
    // Counts the queue visitors of all docks together, because Platforms is one map for the whole
    // port. Lines of 12 and 7 visitors must give exactly 19 platforms.
    std::size_t docked = 0;
    for (Orvane::OVDock* dock : game->portManager->Docks()) {
      docked += dock->queue.Customers.size();
      for (const CustomerPtr& c : dock->queue.Customers) {
        auto it = boats->Platforms.find(c.get());
        ASSERT_NE(it, boats->Platforms.end()) << "a dock's queue visitor has no figure";
        EXPECT_TRUE(it->second->IsBoundTo(*c));
        EXPECT_NE(it->second->sceneCustomer, nullptr);
      }
      for (const auto& boat : dock->boats) {
        auto shown = boats->boatObj.find(boat.get());
        ASSERT_NE(shown, boats->boatObj.end()) << "a boat of the simulation is not on screen";
        // Figures aboard are filed under the boat's model, not under the boat, so the lookup goes
        // through boatObj first. A model without an entry counts as zero figures, which is right
        // only for a boat with no customers.
        auto seated = boats->boatSceneCustomer.find(shown->second.model);
        const std::size_t figures =
            seated == boats->boatSceneCustomer.end() ? 0 : seated->second.size();
        EXPECT_EQ(figures, boat->Customers.size()) << "aboard the boat";
      }
    }
    // Each queue visitor was found above, so equal sizes also prove that no platform is left over
    // for somebody who has gone.
    EXPECT_EQ(boats->Platforms.size(), docked);
    const auto& leaving = game->portManager->TsportToPark().customers;
    // Visitors on the way from the port and visitors walking on from any park share the one map
    // toPark0. All of them are gathered first, or the size comparison below would come out short.
    std::vector<CustomerPtr> travelling(leaving.begin(), leaving.end());
    for (Orvane::OVPark* park : game->factoryManager->Parks()) {
      const auto& on = park->TransporterToNext().customers;
      travelling.insert(travelling.end(), on.begin(), on.end());
    }
    for (const CustomerPtr& c : travelling) {
      auto it = CustomerManager::toPark0.find(c.get());
      ASSERT_NE(it, CustomerManager::toPark0.end()) << "a travelling visitor has no walker";
      EXPECT_TRUE(it->second->IsBoundTo(*c));
      EXPECT_NE(it->second->sceneCustomer, nullptr);
    }
    EXPECT_EQ(CustomerManager::toPark0.size(), travelling.size());
    for (int p = 0; p < static_cast<int>(game->factoryManager->Parks().size()); ++p) {
      Orvane::OVPark* park = game->factoryManager->Parks()[static_cast<std::size_t>(p)];
      Orvane::ScenePark* view = Park(p);
      // The sizes must agree before the loop, which uses one index for both lists. Place i in the
      // view has to be the visitor at place i of the simulation, so the order is checked as well
      // as the number.
      ASSERT_EQ(view->queuePlatforms.size(), park->Queue().Customers.size()) << park->ParkID();
      for (std::size_t i = 0; i < view->queuePlatforms.size(); ++i)
        EXPECT_TRUE(view->queuePlatforms[i]->IsBoundTo(*park->Queue().Customers[i]))
            << "queue place " << i;
      ASSERT_EQ(view->towerPlatforms.size(), park->Tower().Customers.size()) << park->ParkID();
      for (std::size_t i = 0; i < view->towerPlatforms.size(); ++i)
        EXPECT_TRUE(view->towerPlatforms[i]->IsBoundTo(*park->Tower().Customers[i]))
            << "tower place " << i;
      ASSERT_NE(view->parkCar, nullptr);
      EXPECT_EQ(view->parkCar->customers.size(), park->riders.size()) << park->ParkID();
    }
    // From here the check runs the other way, from each active figure to its carrier. It catches a
    // figure that stays visible after its visitor has gone, which the lookups above cannot see. A
    // carrier is a mover, a ride or a boat, tried in that order.
    for (Orvane::SceneCustomer* figure : Figures()) {
      engine::Node& n = figure->node();
      if (!n.ActiveSelf()) continue;
      engine::Node* parent = n.Parent();
      ASSERT_NE(parent, nullptr) << "a figure stands alone";
      // A mover has to be the figure's direct parent, whereas the ride and the boat are looked for
      // further up the hierarchy as well.
      if (auto* mover = parent->GetComponent<Orvane::IMovePlatform>()) {
        EXPECT_FALSE(mover->InPool()) << "a figure is left on a free mover";
        EXPECT_NE(mover->Customer(), nullptr) << "a figure is carried for no visitor";
        continue;
      }
      if (auto* ride = parent->GetComponentInParent<Orvane::ParkCar>()) {
        // The map leads from seat to figure, so the figure has to be searched for among the
        // values.
        const bool seated = std::any_of(ride->customers.begin(), ride->customers.end(),
                                        [&](const auto& s) { return s.second == figure; });
        EXPECT_TRUE(seated) << "a figure sits on a ride without a seat";
        continue;
      }
      auto* boat = parent->GetComponentInParent<Orvane::SceneBoatModel>();
      ASSERT_NE(boat, nullptr) << "a figure stands at " << n.Path();
      EXPECT_TRUE(boat->node().ActiveSelf());
    }
  }
};

// Notes for each boat when the simulation first says it has reached the dock and when its model
// first stands within 0.01 of its berth, then compares the two times.
TEST_F(HarbourRunTest, BoatsReachTheirBerthWithinOneTickOfTheSimulation) {
  HarbourSave save;
  save.dockLengths = {8};
  save.boatSpeedLevel = 30;
  save.boatSizeLevel = 20;
  save.boothLevel = 40;
  Start(save);
  // A negative time means the event has not been seen yet. Each time is written once, so it keeps
  // the first sighting even though the boat later sails away.
  struct Arrival {
    Orvane::BoatPtr boat;
    engine::Vector3 berth;
    bool big = false;
    double simulated = -1.0;
    double shown = -1.0;
  };
  std::vector<Arrival> arrivals;
  Orvane::DockPath* path = Find("SceneRoot/Port/Boats")->GetComponent<Orvane::DockPath>();
  Orvane::OVDock* dock = game->portManager->Docks().front();
  engine::Connection watching = dock->StartCreatBoat.Add([&](const Orvane::BoatPtr& boat, int) {
    Arrival a;
    a.boat = boat;
    // A boat that takes more than one parking space is a big one and has its own set of paths. In
    // both cases the berth is the last point of the enter path.
    a.big = boat->ParkingSpace.size() > 1;
    const int space = boat->GetParkingSpaceID();
    a.berth =
        a.big ? path->GetBigBoatEnterPath(0, space).back() : path->GetEnterPath(0, space).back();
    arrivals.push_back(a);
  });
  constexpr float kFrame = 1.0f / 60.0f;
  double t = 0.0;
  // 60 frames a second for 90 seconds make 5400 frames.
  for (int frame = 0; frame < 60 * 90; ++frame) {
    H().GetEngine().RunFrame(kFrame);
    t += kFrame;
    for (Arrival& a : arrivals) {
      if (a.simulated < 0.0 && a.boat->IsReachDock()) a.simulated = t;
      // The model is looked up afresh in every frame, since a boat may not have one yet or may
      // have lost it again.
      auto shown = Boats()->boatObj.find(a.boat.get());
      if (a.shown < 0.0 && shown != Boats()->boatObj.end() &&
          engine::Vector3::Distance(shown->second.model->Position(), a.berth) < 0.01f)
        a.shown = t;
    }
  }
  watching.Disconnect();
  int normal = 0, big = 0;
  for (const Arrival& a : arrivals) {
    // Boats still under way when the 90 seconds end have no complete pair of times and are left
    // out. The minimum counts at the end make sure that enough boats of both kinds were compared.
    if (a.simulated < 0.0 || a.shown < 0.0) continue;
    (a.big ? big : normal) += 1;
    // One tick of 0.1 seconds plus one frame of 1/60 second allows about 0.117 seconds. The extra
    // frame is there because both times are only sampled at frame ends.
    EXPECT_LE(std::fabs(a.shown - a.simulated), 0.1 + kFrame)
        << (a.big ? "big" : "normal") << " boat berthed at " << a.shown << ", simulated "
        << a.simulated;
  }
  EXPECT_GE(normal, 3);
  EXPECT_GE(big, 3);
}

TEST_F(HarbourRunTest, VisitorsStandInLineAtEqualSpacingOnTheDock) {
  HarbourSave save;
  save.dockLengths = {8};
  save.boatSpeedLevel = 50;
  save.boatSizeLevel = 25;
  save.boothLevel = 1;
  Start(save);
  Seconds(90.0);
  // The dock's queue: the visitors in line are a fixed share of the queue path apart.
  Orvane::OVDock* dock = game->portManager->Docks().front();
  ASSERT_GE(dock->queue.CurVolume(), 20);
  // The cast comes before the division, so the share stays a fraction even if both constants are
  // whole numbers.
  const float dockStep =
      static_cast<float>(Orvane::OVGameConfig::DOCKQUEUESTEP) / Orvane::OVGameConfig::DockMaxTime;
  std::vector<float> at;
  for (const CustomerPtr& c : dock->queue.Customers) {
    // The list is read from the head, and the first visitor with a negative time ends the measured
    // part, along with everyone behind.
    if (c->CurTime < 0.0f) break;
    at.push_back(Boats()->Platforms.at(c.get())->move->ElapsedPercentage());
  }
  // Ten places are needed because the distance check below reads the visitor at index 9.
  ASSERT_GE(at.size(), 10u);
  for (std::size_t i = 1; i < at.size(); ++i)
    EXPECT_NEAR(at[i - 1] - at[i], dockStep, 0.01f) << "dock place " << i;
  // Geometrically: along the dock's deck, one step is the same distance everywhere.
  const auto& first = Boats()->Platforms.at(dock->queue.Customers[0].get())->node();
  // Indices 0 and 9 lie nine steps apart. The expected distance is nine times dockStep times 8 ×
  // 9.41911, about 75.35 units, with half a unit of tolerance.
  const auto& tenth = Boats()->Platforms.at(dock->queue.Customers[9].get())->node();
  EXPECT_NEAR(engine::Vector3::Distance(first.Position(), tenth.Position()),
              9.0f * dockStep * 8.0f * 9.41911f, 0.5f);
}

TEST_F(HarbourRunTest, ParkVisitorsStandInLineAtEqualSharesOfTheQueueAndTheTower) {
  HarbourSave save;
  save.dockLengths = {8, 8, 8};
  save.boatSpeedLevel = 50;
  save.boatSizeLevel = 25;
  save.boothLevel = 60;
  save.queueLevel = 30;
  save.towerLevel = 30;
  Start(save);
  Seconds(120.0);
  Orvane::OVPark* park = game->factoryManager->Parks().front();
  Orvane::ScenePark* view = Park(0);
  // A line moves up one place whenever its head leaves; look while both lines stand.
  const auto inLine = [](const Orvane::OVParkCheckPoint& line) {
    // Counts from the head and stops at the first visitor who is still walking up, so the result
    // is the length of the unbroken standing front of the line.
    int n = 0;
    for (const CustomerPtr& c : line.Customers) {
      if (c->CurTime < c->PosTime || c->CurTime <= 0.0f) break;
      ++n;
    }
    return n;
  };
  // Both lines must have six standing visitors at the same moment, within 60 seconds. No step is
  // run after this, so the loop below sees the very state that met the condition.
  ASSERT_TRUE(H().StepUntil(
      [&] { return inLine(park->Queue()) >= 6 && inLine(park->Tower()) >= 6; }, 60.0));
  for (auto [checkpoint, queue] :
       {std::pair{&park->Queue(), true}, std::pair{&park->Tower(), false}}) {
    // The simulation puts each visitor one spacing behind the one before; a figure stands
    // where its visitor is, give or take the walk of a tick (two on the queue, whose walkers
    // stop on their second tick ahead).
    const float step = static_cast<float>(checkpoint->QueueSpacing) / checkpoint->PassTime;
    // The 100 is one tick in the unit of PassTime. With a PassTime of 20000 a tick is 0.005 of the
    // way, so a queue figure may be off by 2 × 0.005 + 0.001 = 0.011 and a tower figure by 0.006.
    const float tick = 100.0f / static_cast<float>(checkpoint->PassTime);
    int standing = 0;
    for (std::size_t i = 0; i < checkpoint->Customers.size(); ++i) {
      const CustomerPtr& c = checkpoint->Customers[i];
      if (c->CurTime < c->PosTime || c->CurTime <= 0.0f) break;  // still walking up
      const float place = c->CurTime / c->MaxTime;
      // The head stands at 1 and each place behind is one step less: with a step of 0.02, index 2
      // stands at 0.96. The simulation is held to this closely before the figure is compared with
      // it.
      EXPECT_NEAR(place, 1.0f - static_cast<float>(i) * step, 1e-4f);
      const float shown = queue ? view->queuePlatforms[i]->move->tween.ElapsedPercentage()
                                : view->towerPlatforms[i]->move->ElapsedPercentage();
      EXPECT_NEAR(shown, place, (queue ? 2.0f : 1.0f) * tick + 1e-3f)
          << (queue ? "queue" : "tower") << " place " << i;
      ++standing;
    }
    EXPECT_GE(standing, 6) << (queue ? "queue" : "tower");
  }
}

TEST_F(HarbourRunTest, TheSceneMatchesTheSimulationThroughoutABusyRun) {
  HarbourSave save;
  save.dockLengths = {8, 6};
  save.boatSpeedLevel = 40;
  save.boatSizeLevel = 20;
  save.boothLevel = 40;
  save.seatLevels = {16, 6};
  save.queueLevel = 10;
  Start(save);
  // Twelve looks, 15 seconds apart, cover three minutes.
  for (int i = 0; i < 12; ++i) {
    Seconds(15.0);
    ExpectSceneMatchesSimulation();
  }
}

// Under the sanitizers a frame of the full harbour costs ten times as much; the optimised builds
// play the whole hour.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFullBlocks = 1;
#else
// Five blocks of 600 seconds after the first 600 make 3600 seconds, the whole hour. A single block
// makes 20 minutes.
constexpr int kFullBlocks = 5;
#endif

// Takes the pool sizes once the harbour has filled and compares them with the sizes at the end.
// Movers that were not given back would have to be replaced by new ones, so the created counts
// would keep climbing.
TEST_F(HarbourRunTest, AnHourAtFullPopulationLosesNoFigureAndTheScenesPoolsStayBounded) {
  Start(HarbourSave::Full());
  // Frames of one simulation tick each.
  const auto run = [&](double seconds) {
    for (double t = 0.0; t < seconds; t += 0.1) H().GetEngine().RunFrame(0.1f);
  };
  struct Sizes {
    int walkers, climbers, figures;
  };
  const auto sizes = [&] {
    return Sizes{CustomerManager::nodeMovePool->Created(),
                 CustomerManager::curvyMovePool->Created(), static_cast<int>(Figures().size())};
  };
  run(600.0);
  ExpectSceneMatchesSimulation();
  std::size_t inParks = 0;
  for (Orvane::OVPark* park : game->factoryManager->Parks())
    inParks +=
        park->Queue().Customers.size() + park->Tower().Customers.size() + park->riders.size();
  // Makes sure the limits below are tested against a real crowd. In a nearly empty harbour they
  // would hold without proving much.
  EXPECT_GT(inParks, 400u) << "the parks are full";
  const Sizes settled = sizes();
  for (int block = 0; block < kFullBlocks; ++block) {
    run(600.0);
    ExpectSceneMatchesSimulation();
  }
  const Sizes after = sizes();
  // A full harbour keeps a steady crowd: what the pools hold after the first ten minutes is
  // what the remaining fifty need, give or take the crowd's ups and downs.
  EXPECT_LE(after.walkers, settled.walkers * 11 / 10 + 20);
  // Allows a tenth more plus 20, in whole numbers with the multiplication first: 105 settled
  // climbers allow 115 + 20 = 135. The fixed 20 leaves room when the settled count is small.
  EXPECT_LE(after.climbers, settled.climbers * 11 / 10 + 20);
  EXPECT_LE(after.figures, settled.figures * 11 / 10 + 20);
  EXPECT_FALSE(H().Logs().Contains(Orvane::ScenePark::kNoQueue));
  EXPECT_FALSE(H().Logs().Contains(Orvane::ScenePark::kNoTower));
  EXPECT_FALSE(H().Logs().Contains(Orvane::ScenePark::kNoWalker));
}

// Each handler adds one line to road when the followed visitor passes it. The list is compared
// whole at the end, so a step that is missing, repeated or out of order fails the test.
TEST_F(HarbourRunTest, AVisitorQueuesBoardsRidesWalksOnAndLeavesByTheExit) {
  HarbourSave save;
  save.dockLengths = {8};
  save.boatSpeedLevel = 10;
  save.boothLevel = 20;
  save.seatLevels = {1, 1};
  Start(save);
  // Follow the first visitor who pays at the dock, step by step, through the scene's views.
  CustomerPtr visitor;
  std::vector<std::string> road;
  // Declared after visitor and road, so it is destroyed before these locals, which the handlers
  // capture by reference.
  engine::Connections watching;
  Orvane::OVDock* dock = game->portManager->Docks().front();
  watching += dock->OnCreatGold.Add([&](int, const Orvane::BigNumber&, const CustomerPtr& c) {
    // The first visitor to pay is kept, and later payers are ignored.
    if (visitor) return;
    visitor = c;
    auto walker = CustomerManager::toPark0.find(c.get());
    // An ASSERT in a handler leaves only that handler. The step is then not added to road, so the
    // final comparison fails too.
    ASSERT_NE(walker, CustomerManager::toPark0.end());
    EXPECT_TRUE(walker->second->IsBoundTo(*c));
    EXPECT_EQ(walker->second->node.to, Park(0)->EnterGamePoint);
    road.push_back("walks to the first park");
  });
  for (int p = 0; p < 2; ++p) {
    Orvane::OVPark* park = game->factoryManager->Parks()[static_cast<std::size_t>(p)];
    const std::string where = " at park " + std::to_string(p + 1);
    // p and where are captured by value because they belong to one turn of the loop and are gone
    // when the event comes.
    watching += park->OnCustomerStartQueue.Add([&, p, where](const CustomerPtr& c) {
      if (c != visitor) return;
      // The visitor joins at the tail, and the scene must already have added the platform when
      // this handler runs. The tower check below relies on the same order.
      EXPECT_TRUE(Park(p)->queuePlatforms.back()->IsBoundTo(*c));
      road.push_back("queues" + where);
    });
    watching += park->OnCustomerStartTower.Add([&, p, where](const CustomerPtr& c) {
      if (c != visitor) return;
      EXPECT_TRUE(Park(p)->towerPlatforms.back()->IsBoundTo(*c));
      road.push_back("climbs" + where);
    });
    watching += park->OnCustomerStartGame.Add(
        [&, p, where](int seat, const CustomerPtr& c, const std::string&,
                      Orvane::ParkSetting::CreatGoldPosition) {
          if (c != visitor) return;
          Orvane::ParkCar* ride = Park(p)->parkCar;
          // The count is asserted first because at() throws for a seat that is not in the map.
          ASSERT_EQ(ride->customers.count(seat), 1u);
          Orvane::SceneCustomer* figure = ride->customers.at(seat);
          EXPECT_EQ(figure->moveType, Orvane::SceneCustomer::RoleMoveType::InThePlay);
          EXPECT_NE(figure->node().GetComponentInParent<Orvane::ParkCar>(), nullptr);
          road.push_back("rides" + where);
        });
    watching +=
        park->TransporterToNext().OnCustomerStartMove.Add([&, p, where](const CustomerPtr& c) {
          if (c != visitor) return;
          auto walker = CustomerManager::toPark0.find(c.get());
          ASSERT_NE(walker, CustomerManager::toPark0.end());
          EXPECT_TRUE(walker->second->IsBoundTo(*c));
          road.push_back("walks on" + where);
        });
  }
  watching += game->factoryManager->Parks()[1]->TransporterToNext().OnKillCustomer.Add(
      [&](const CustomerPtr& c) {
        if (c == visitor) road.push_back("leaves");
      });
  // At most 12000 steps are run. The test for an empty road must come first, since back() on an
  // empty vector is undefined.
  for (int i = 0; i < 240 * 50 && (road.empty() || road.back() != "leaves"); ++i) H().Step();
  const std::vector<std::string> expected = {"walks to the first park", "queues at park 1",
                                             "climbs at park 1",        "rides at park 1",
                                             "walks on at park 1",      "queues at park 2",
                                             "climbs at park 2",        "rides at park 2",
                                             "walks on at park 2",      "leaves"};
  EXPECT_EQ(road, expected);
  // The walk to the exit ends at the harbour's exit and gives the figure and its walker back.
  Orvane::NodeMovePlatform* toExit = nullptr;
  // The visitor has already left the simulation, so its walker is searched for among the movers in
  // the scene and recognised by still being bound to it.
  for (auto* mover :
       Find(CustomerManager::kRootName)->GetComponentsInChildren<Orvane::NodeMovePlatform>())
    if (mover->IsBoundTo(*visitor)) toExit = mover;
  ASSERT_NE(toExit, nullptr);
  EXPECT_EQ(toExit->node.to, Root()->EndPoint);
  // The figure is remembered now, because the walker lets go of its visitor at the end of the
  // walk.
  Orvane::SceneCustomer* figure = toExit->sceneCustomer;
  ASSERT_NE(figure, nullptr);
  engine::Vector3 last = figure->node().Position();
  // The position is read before each step, so last holds where the figure stood just before it was
  // put away. The walk may take the visitor's own time plus one second.
  for (double t = 0.0; figure->node().ActiveSelf() && t < visitor->MaxTimeSec() + 1.0;
       t += H().FrameSeconds()) {
    last = figure->node().Position();
    H().Step();
  }
  EXPECT_FALSE(figure->node().ActiveSelf()) << "the figure is back in its pool";
  auto graph = engine::paths::PathGraph::Current();
  EXPECT_LT(engine::Vector3::Distance(last, graph->Position(Root()->EndPoint)), 1.0f);
  EXPECT_FALSE(toExit->IsBoundTo(*visitor)) << "its walker let go of the visitor";
}

}  // namespace
