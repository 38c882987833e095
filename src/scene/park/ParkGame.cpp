/*
 * Sets up a park stage's decoration, announces where its upgrade icon belongs and keeps the queue
 * and tower counters current.
 */
#include "scene/park/ParkGame.h"

#include <string>

#include "economy/OVPark.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextMesh.h"
#include "scene/SceneEvents.h"

namespace Orvane {

void ParkGame::Init(engine::Node* groundModel, OVPark& ovPark) {
  model = groundModel;
  park = &ovPark;
  InItDecoration(park->Decorations(), park->ParkID());
  InItWindComplete();
}

// Runs at the end of Init and again when ScenePark passes on its own call.
void ParkGame::InItWindComplete() {
  RaiseSceneEvent<EGameEvent::UpgradeParkIconPos>(park, UpgradeIconPos);
}

void ParkGame::UpdateNum(int curQueue, int maxQueue, int curTower, int maxTower) {
  // The labels change a few times a second at most; their text is only rebuilt then.
  if (shown_[0] == curQueue && shown_[1] == maxQueue && shown_[2] == curTower &&
      shown_[3] == maxTower)
    return;
  // The cache starts at -1, so a first call with all zeros still writes the labels.
  shown_[0] = curQueue;
  shown_[1] = maxQueue;
  shown_[2] = curTower;
  shown_[3] = maxTower;
  if (queueText) queueText->SetText(std::to_string(curQueue) + "/" + std::to_string(maxQueue));
  if (towerText) towerText->SetText(std::to_string(curTower) + "/" + std::to_string(maxTower));
}

void ParkGame::Release() {
  // `model` doubles as the mark for released, so a second call does nothing.
  if (!model) return;
  ReleaseListener();
  engine::Node::Destroy(model);
  model = nullptr;
}

}  // namespace Orvane
