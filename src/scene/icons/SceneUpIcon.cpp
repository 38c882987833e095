/*
 * Pairs the page's icon objects with the docks and parks of the simulation and keeps them over
 * their scene anchors. InIt creates the items by position in the default ID lists, scene events
 * deliver the anchors, and LateUpdate then places and shows the items that have them. A dock or
 * park that InIt could not find gets its item when its first event arrives. Nothing moves before
 * InIt sets gameCtr, and anchors arrive only after AddListening.
 */
#include "scene/icons/SceneUpIcon.h"

#include "config/OVGameConfig.h"
#include "core/ui/UIManager.h"
#include "economy/OVDock.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"
#include "scene/icons/IconPieces.h"

namespace Orvane {

using namespace icon_pieces;

namespace {

template <typename Ids>
int IndexOf(const Ids& ids, int id) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

void SceneUpIcon::InIt(KTGameCtr& ctr) {
  gameCtr = &ctr;
  // Dropping the old items first lets InIt run again without doubling them. The new items have no
  // anchors, so they stay hidden until the next position events.
  docksIconItems.clear();
  parksIconItems.clear();
  OVPortManager& port = PortManagerOf(ctr);
  OVParkManager& parks = ParkManagerOf(ctr);
  for (std::size_t i = 0; i < Docks.size(); ++i) {
    if (!Docks[i]) continue;
    // Page objects beyond the default list get no dock and no item, but are still hidden below.
    OVDock* dock = i < OVGameConfig::DefaultDockID.size()
                       ? port.GetDock(OVGameConfig::DefaultDockID[i])
                       : nullptr;
    if (dock) {
      docksIconItems.push_back(
          std::make_unique<DocksIconItem>(*Docks[i], dock->DockID(), dock, *this));
    }
    // Shown once its anchors are known and on screen.
    Show(Docks[i], false);
  }
  for (std::size_t i = 0; i < Parks.size(); ++i) {
    if (!Parks[i]) continue;
    OVPark* park = i < OVGameConfig::DefaultParkID.size()
                       ? parks.GetPark(OVGameConfig::DefaultParkID[i])
                       : nullptr;
    if (park) {
      parksIconItems.push_back(
          std::make_unique<ParksIconItem>(*Parks[i], park->ParkID(), park, *this));
    }
    Show(Parks[i], false);
  }
}

void SceneUpIcon::AddListening() {
  // A second call would otherwise subscribe both handlers twice.
  if (listening_.Count() > 0) return;
  listening_ += ListenSceneEvent<EGameEvent::UpgradeDockIconPos>(this, &SceneUpIcon::PlayDock);
  listening_ += ListenSceneEvent<EGameEvent::UpgradeParkIconPos>(this, &SceneUpIcon::PlayPark);
}

void SceneUpIcon::RemoveListening() { listening_.Disconnect(); }

void SceneUpIcon::OnDestroy() {
  // Listening stops before the items are cleared, so a later event cannot create new ones.
  RemoveListening();
  docksIconItems.clear();
  parksIconItems.clear();
}

Economy* SceneUpIcon::Game() const {
  // Null until the controller is set and built; the items take null as nothing to buy.
  return gameCtr && gameCtr->IsBuilt() ? &gameCtr->Game() : nullptr;
}

void SceneUpIcon::Open(const std::string& window, const engine::Value& arg) {
  // An opener set by the page replaces the UIManager call entirely.
  if (openWindow) {
    openWindow(window, arg);
  } else {
    UIManager::Instance().OpenWindow(window, arg);
  }
}

DocksIconItem* SceneUpIcon::DockItem(int dockID) {
  for (auto& item : docksIconItems)
    if (item->DockID == dockID) return item.get();
  return nullptr;
}

ParksIconItem* SceneUpIcon::ParkItem(int parkID) {
  for (auto& item : parksIconItems)
    if (item->ParkID == parkID) return item.get();
  return nullptr;
}

void SceneUpIcon::PlayDock(OVDock* dock, engine::Node* slider, engine::Node* up) {
  if (!dock) return;
  DocksIconItem* item = DockItem(dock->DockID());
  if (!item) {
    // A dock opened after the page: its icon object is the one at the dock's place in the
    // default order.
    const int index = IndexOf(OVGameConfig::DefaultDockID, dock->DockID());
    // An ID outside the default order gives -1 and is ignored, as is a place with no icon object.
    // An ID in second place gives index 1 and so takes Docks[1], the same pairing InIt uses.
    if (index < 0 || index >= static_cast<int>(Docks.size()) || !Docks[index]) return;
    docksIconItems.push_back(
        std::make_unique<DocksIconItem>(*Docks[index], dock->DockID(), dock, *this));
    item = docksIconItems.back().get();
  }
  // Each event replaces both anchors. If either is null, HasAnchors turns false and LateUpdate
  // leaves the item as it last was.
  item->SetDate(slider, up);
}

void SceneUpIcon::PlayPark(OVPark* park, engine::Node* up) {
  if (!park) return;
  ParksIconItem* item = ParkItem(park->ParkID());
  if (!item) {
    const int index = IndexOf(OVGameConfig::DefaultParkID, park->ParkID());
    if (index < 0 || index >= static_cast<int>(Parks.size()) || !Parks[index]) return;
    parksIconItems.push_back(
        std::make_unique<ParksIconItem>(*Parks[index], park->ParkID(), park, *this));
    item = parksIconItems.back().get();
  }
  item->SetDate(up);
}

bool SceneUpIcon::SensorShowHideState(const engine::Node& posW) {
  // A scene point: through the scene's camera, the one that draws it.
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const engine::Vector3 p = camera->WorldToScreenPoint(posW.Position());
  // A point behind the camera can still project to coordinates inside the screen, so its depth is
  // tested before x and y.
  if (p.z <= 0.0f) return false;
  const auto width = static_cast<float>(engine::input::Screen::Width());
  const auto height = static_cast<float>(engine::input::Screen::Height());
  // On a screen 1080 pixels wide, x may run from -40 to 1120, so an icon does not vanish the
  // moment its anchor crosses the edge.
  return p.x >= -kMargin && p.x <= width + kMargin && p.y >= -kMargin && p.y <= height + kMargin;
}

void SceneUpIcon::LateUpdate() {
  if (!gameCtr) return;
  for (auto& item : docksIconItems) {
    if (!item->HasAnchors()) continue;
    // Placing comes before showing, so an icon that reappears is already at its new position. The
    // upgrade icon's anchor alone decides visibility, even for the progress bar, because the whole
    // object is switched.
    item->SetPos(IsOpen);
    Show(item->DockItem, SensorShowHideState(*item->UpIconSlider.Get()));
  }
  for (auto& item : parksIconItems) {
    if (!item->HasAnchors()) continue;
    item->SetPos(IsOpen);
    Show(item->ParkItem, SensorShowHideState(*item->VectorSlider.Get()));
  }
}

}  // namespace Orvane
