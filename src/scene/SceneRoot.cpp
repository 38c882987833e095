/*
 * Connects the simulation's parks, port and build site to their views in the scene. Init sets up
 * the parks that already exist and then listens for new ones, so both kinds pass through InitPark.
 * Each park set up also reports its leaving customers to KillCustomer, which walks their figures
 * to EndPoint. InItWindComplete passes the call on to the views that were set up.
 */
#include "scene/SceneRoot.h"

#include <utility>

#include "economy/OVPark.h"
#include "engine/core/Log.h"
#include "engine/paths/PathGraph.h"
#include "engine/scene/Node.h"
#include "scene/SceneGame.h"
#include "scene/buildlock/SceneBuildLock.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/park/ScenePark.h"
#include "scene/port/ScenePort.h"

namespace Orvane {

void SceneRoot::Init(KTGameCtr& controller, std::function<void()> onLoadingFinish) {
  CustomerManager::Init();
  parkRoot = node().GetComponentsInChildren<ScenePark>();
  // InitPark reads gameCtr and parkRoot, so both are filled before the loop.
  gameCtr = &controller;
  for (OVPark* park : ParkManagerOf(controller).Parks()) InitPark(*park);
  scenePort = node().GetComponentInChildren<ScenePort>();
  if (scenePort) {
    scenePort->InIt(controller);
  } else {
    engine::Log::Error("the game scene has no port view");
  }
  if (auto graph = engine::paths::PathGraph::Current()) {
    // The scene's node numbers are authored densely from 0, so renumbering keeps every number
    // the views hold; a graph that is not dense would send walkers astray, which is a broken
    // scene.
    for (const auto& [before, after] : graph->ReGenerateIDs()) {
      if (before != after) {
        engine::Log::Errorf("path graph node {} was renumbered {}: its numbers are not dense",
                            before, after);
        break;
      }
    }
  }
  // Subscribed after the loop over the existing parks, and kept in connections_ with the other
  // subscriptions.
  connections_ += ParkManagerOf(controller).CreatorNewPark.Add(this, &SceneRoot::InitPark);
  buildSite = node().GetComponentInChildren<SceneBuildLock>();
  if (buildSite) buildSite->InIt(controller, parkRoot);
  // Called last, once the views are set up.
  if (onLoadingFinish) onLoadingFinish();
}

void SceneRoot::InitPark(OVPark& park) {
  if (curParkindex >= static_cast<int>(parkRoot.size())) {
    engine::Log::Errorf("the scene has {} park views; park {} has none", parkRoot.size(),
                        park.ParkID());
    return;
  }
  // Views are given out in the order parks arrive, not by park id: the first park gets
  // parkRoot[0], the second parkRoot[1].
  ScenePark* view = parkRoot[static_cast<std::size_t>(curParkindex)];
  view->exitFallback = EndPoint;
  view->Init(*gameCtr, park);
  sceneParks.push_back(view);
  ++curParkindex;
  connections_ += park.TransporterToNext().OnKillCustomer.Add(this, &SceneRoot::KillCustomer);
}

void SceneRoot::KillCustomer(const CustomerPtr& customer) {
  // A customer without an entry in toPark0 has no figure to send off, so the event is ignored.
  auto found = CustomerManager::toPark0.find(customer.get());
  if (found == CustomerManager::toPark0.end()) return;
  NodeMovePlatform* walker = found->second;
  // Removed before the walk starts, so a repeated event for the same customer finds nothing and
  // cannot restart it.
  CustomerManager::toPark0.erase(found);
  walker->StartMove(
      walker->node.to, EndPoint, customer->MaxTimeSec(),
      [walker] {
        // The figure is destroyed only at the end of the walk, and then the walker is reset.
        if (walker->sceneCustomer) walker->sceneCustomer->DestroyObj();
        walker->Reset();
      },
      customer, 0.0f);
}

void SceneRoot::InItWindComplete() {
  if (scenePort) scenePort->InItWindComplete();
  for (ScenePark* park : sceneParks) park->InItWindComplete();
  if (buildSite) buildSite->InItWindComplete();
}

void SceneRoot::OnDestroy() { CustomerManager::Clear(); }

}  // namespace Orvane
