/*
 * Binds one dock place to a simulated dock: loads the dock model and the decoration holder below
 * its own node, passes the dock on to both and forwards rebuild and icon events to the model.
 * Until Init has run, the place has no dock and reports ID 0.
 */
#include "scene/port/SceneDock.h"

#include "core/ResourcesLoader.h"
#include "economy/OVDock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/SceneGame.h"
#include "scene/port/DockGame.h"
#include "scene/port/DockModelObj.h"

namespace Orvane {

SceneDock* SceneDock::Init(KTGameCtr& ctr, OVDock& ovDock) {
  gameCtr = &ctr;
  dock = &ovDock;
  // Loads the models before the rebuild event is subscribed, so a rebuild finds the model in
  // place.
  OnLevelChange(0);
  rebuild_ = dock->RebuildDockTicket.Add(this, &SceneDock::RebuildDockTicket);
  return this;
}

void SceneDock::OnLevelChange(int) {
  engine::Node* model = ResourcesLoader::Load("l0", DockModelObj::kPortFolder, GetNode(), false);
  modelObj = model ? model->GetComponent<DockModelObj>() : nullptr;
  engine::Node* holder = ResourcesLoader::Load("g0", DockModelObj::kPortFolder, GetNode(), false);
  dockGame = holder ? holder->GetComponent<DockGame>() : nullptr;
  // Both parts are needed; if either is missing, the error is logged and neither is initialised.
  if (!modelObj || !dockGame) {
    engine::Log::Error("the dock models of " + GetNode()->Name() + " are missing");
    return;
  }
  modelObj->Init(*gameCtr, *dock);
  dockGame->Init(&dockGame->node(), PortManagerOf(*gameCtr).Decorations(), dock->DockID());
}

void SceneDock::RebuildDockTicket() {
  if (modelObj) modelObj->SetRebuild();
}

void SceneDock::InItWindComplete() {
  if (modelObj) modelObj->InItWindComplete();
}

int SceneDock::GetID() { return dock ? dock->DockID() : 0; }

}  // namespace Orvane
