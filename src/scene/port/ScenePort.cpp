/*
 * Builds the port scene and keeps it in step with the port's record: dock places, boat traffic,
 * build markers, managers and fireworks. InIt binds the existing docks to places in order and then
 * listens for changes; UpgradeDockLevel later either binds a new dock or opens one more pier.
 * Places are used from the front, and curDockindex is the next free one. The two free functions at
 * the top do the work for managers and fireworks and take the place's ID and lists as arguments.
 */
#include "scene/port/ScenePort.h"

#include <string>

#include "config/OVGameConfig.h"
#include "core/ResourcesLoader.h"
#include "economy/OVDock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/SceneGame.h"
#include "scene/ScenePlace.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/port/DockModelObj.h"
#include "scene/port/DockPath.h"
#include "scene/port/DockRoot.h"
#include "scene/port/SceneBoatView.h"
#include "scene/port/SceneDock.h"

namespace Orvane {

void PlaceManagerModel(int placeID, int ID, engine::Node& parent,
                       const std::vector<engine::Node*>& points,
                       std::vector<engine::Node*>& placed) {
  const OVManagerConfig* row = OVGameConfig::GetOVManagerConfig(placeID).Find(ID);
  if (row == nullptr) {
    engine::Log::Errorf("place {} has no manager {}", placeID, ID);
    return;
  }
  const std::string model = std::to_string(row->Model);
  // The number of managers already placed picks the next point: with two placed, the third stands
  // at points[2]. A failed load adds nothing, so its point stays free for the next one.
  if (placed.size() >= points.size()) {
    engine::Log::Error(ScenePort::kNoManagerPoint);
    return;
  }
  engine::Node* node = ResourcesLoader::Load(model, "Objs", &parent, false);
  if (node == nullptr) return;
  engine::Node* point = points[placed.size()];
  // A null point still uses up its index; the manager then stays where it was loaded.
  if (point) {
    node->SetPosition(point->Position());
    node->SetRotation(point->Rotation());
  }
  node->SetName(model);
  placed.push_back(node);
}

void UpdateFireworks(ParticlePlayControll* fireworks, int placeID) {
  if (fireworks == nullptr) return;
  engine::Node& n = fireworks->node();
  if (IsSpeedBoostOn()) {
    // This runs every frame, so Play is called only while the node is inactive. With the boost on
    // but another place current, the fireworks are left as they are.
    if (ScenePlace::CurrentPlaceID() == placeID && !n.ActiveSelf()) fireworks->Play(false);
  } else if (n.ActiveSelf()) {
    n.SetActive(false);
  }
}

void ScenePort::InIt(KTGameCtr& _gameCtr) {
  gameCtr = &_gameCtr;
  // Gathered first, since binding the docks, the boat view and the boat routes all work from this
  // list.
  DockRoot = node().GetComponentsInChildren<SceneDock>();
  for (OVDock* dock : PortManagerOf(*gameCtr).Docks()) InitDock(*dock);
  sceneBoatView = node().GetComponentInChildren<SceneBoatView>();
  if (sceneBoatView) sceneBoatView->InIt(*gameCtr, DockRoot);
  dockPath = node().GetComponentInChildren<DockPath>();
  if (dockPath) dockPath->Init(*gameCtr, DockRoot);
  OnLevelChange();
  connections_ += PortManagerOf(*gameCtr).UpgradeDockLevel.Add(this, &ScenePort::UpgradeDockLevel);
  InItManager();
}

void ScenePort::InitDock(OVDock& dock) {
  // More docks than places is logged and the extra dock stays without a view; the index does not
  // move.
  if (curDockindex >= static_cast<int>(DockRoot.size())) {
    engine::Log::Errorf("the port has {} dock places; dock {} has none", DockRoot.size(),
                        dock.DockID());
    return;
  }
  sceneDocks.push_back(DockRoot[static_cast<std::size_t>(curDockindex)]->Init(*gameCtr, dock));
  ++curDockindex;
}

void ScenePort::OnLevelChange() {
  const std::string folder = "Scene/" + std::to_string(OVGameConfig::DefaultPortID);
  engine::Node* frame = ResourcesLoader::Load("DockRoot", folder, GetNode(), false);
  // The full name is needed because the member DockRoot hides the class of that name in here.
  dockRoot = frame ? frame->GetComponent<::Orvane::DockRoot>() : nullptr;
  if (!dockRoot) return;
  frame->SetAsFirstSibling();
  dockRoot->InIt(*gameCtr);
}

void ScenePort::InItManager() {
  OVManager& managers = PortManagerOf(*gameCtr).Managers();
  connections_ += managers.LockManager.Add(this, &ScenePort::LockManager);
  // Managers the record already counts get their models now, as the event only reports later ones.
  // The keys are numbers in text form; std::stoi throws on anything else.
  for (const auto& [id, count] : managers.Record().ManagerDetail) {
    if (count > 0) LockManager(std::stoi(id));
  }
}

void ScenePort::LockManager(int ID) {
  PlaceManagerModel(OVGameConfig::DefaultPortID, ID, node(), ManagerPoint, Manager);
}

void ScenePort::Update() { SetfireworksPoint(); }

void ScenePort::SetfireworksPoint() {
  UpdateFireworks(fireworksPoint, OVGameConfig::DefaultPortID);
}

void ScenePort::UpgradeDockLevel(bool IsCount) {
  if (IsCount) {
    const int n = PortManagerOf(*gameCtr).Record().PortCounter;
    // The counter starts at 1 and indexes both lists below, so it must fit each of them: n = 2
    // means DefaultDockID[1] and DockRoot[1].
    if (n < 1 || n > static_cast<int>(OVGameConfig::DefaultDockID.size()) ||
        n > static_cast<int>(DockRoot.size())) {
      engine::Log::Errorf("no dock place for dock number {}", n);
      return;
    }
    OVDock* dock = PortManagerOf(*gameCtr).GetDock(
        OVGameConfig::DefaultDockID[static_cast<std::size_t>(n - 1)]);
    if (dock == nullptr) return;
    SceneDock* view = DockRoot[static_cast<std::size_t>(n - 1)];
    view->Init(*gameCtr, *dock);
    view->InItWindComplete();
    // The boat view subscribed only to the docks that existed in its InIt, so a new dock has to be
    // added by hand.
    if (sceneBoatView) sceneBoatView->AddDockBoatEvent(*dock);
    sceneDocks.push_back(view);
    // Places 0 to n - 1 are now taken, which makes n the next free index.
    curDockindex = n;
    // Reads the raised counter again and hides the marker of the place just built.
    if (dockRoot) dockRoot->Show();
    return;
  }
  // Every dock place loads the same dock model, which has the piers of the longest dock, so
  // the pier goes to the dock whose length grew, not to the first with a closed pier.
  auto& lengths = PortManagerOf(*gameCtr).Record().DocksDic();
  for (SceneDock* dock : sceneDocks) {
    if (!dock->modelObj || !dock->dock) continue;
    // A dock showing 2 piers with a recorded length of 3 is the one that grew; a dock showing its
    // full length is passed over.
    if (dock->modelObj->OpenPiers() >= lengths[dock->dock->DockID()]) continue;
    // One event opens one pier. If this dock has no closed pier left, the search goes on with the
    // next.
    if (dock->modelObj->UpgradeDockLevel()) return;
  }
}

void ScenePort::InItWindComplete() {
  for (SceneDock* dock : sceneDocks) dock->InItWindComplete();
}

}  // namespace Orvane
