#pragma once

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "scene/SceneTypes.h"

namespace Orvane {

class DockGame;
class DockModelObj;
class KTGameCtr;
class OVDock;

// One dock place of the port: loads the dock model and its decoration holder for the dock it
// shows, and rebuilds the booth when the dock is rebuilt.
class SceneDock : public engine::Component, public ISceneID {
 public:
  KTGameCtr* gameCtr = nullptr;
  OVDock* dock = nullptr;
  DockModelObj* modelObj = nullptr;
  DockGame* dockGame = nullptr;

  SceneDock* Init(KTGameCtr& ctr, OVDock& ovDock);
  void InItWindComplete();
  int GetID() override;
  bool IsBound() const { return dock != nullptr; }

 private:
  void OnLevelChange(int level);
  void RebuildDockTicket();

  engine::Connection rebuild_;
};

}  // namespace Orvane
