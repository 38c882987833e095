#pragma once

#include <vector>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class DockPath;
class DockRoot;
class KTGameCtr;
class OVDock;
class ParticlePlayControll;
class SceneBoatView;
class SceneDock;

// The port: binds a dock view to every open dock, the boat view and the dock paths, loads the
// dock frame, places the hired managers' models and plays the fireworks while the speed boost
// runs.
class ScenePort : public engine::Component {
 public:
  static constexpr const char* kNoManagerPoint = "请先添加管理摆放点";

  std::vector<SceneDock*> sceneDocks;
  KTGameCtr* gameCtr = nullptr;
  std::vector<SceneDock*> DockRoot;
  int curDockindex = 0;
  SceneBoatView* sceneBoatView = nullptr;
  DockPath* dockPath = nullptr;
  ::Orvane::DockRoot* dockRoot = nullptr;
  std::vector<engine::Node*> ManagerPoint;
  std::vector<engine::Node*> Manager;
  ParticlePlayControll* fireworksPoint = nullptr;

  void InIt(KTGameCtr& _gameCtr);
  void InItWindComplete();
  void SetfireworksPoint();
  void Update() override;

 private:
  void InitDock(OVDock& dock);
  void OnLevelChange();
  void InItManager();
  void LockManager(int ID);
  void UpgradeDockLevel(bool IsCount);

  engine::Connections connections_;
};

// Places the model of manager `ID` of a place at the next free point; logs and places nothing
// when every point is taken.
void PlaceManagerModel(int placeID, int ID, engine::Node& parent,
                       const std::vector<engine::Node*>& points,
                       std::vector<engine::Node*>& placed);

// Fireworks of a place: played while the speed boost runs and the camera shows the place,
// switched off as soon as the boost ends.
void UpdateFireworks(ParticlePlayControll* fireworks, int placeID);

}  // namespace Orvane
