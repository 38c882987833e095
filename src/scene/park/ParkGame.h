#pragma once

#include <vector>

#include "engine/paths/WaypointPath.h"
#include "scene/decor/ISceneDecoration.h"
#include "scene/park/SplineAndNode.h"

namespace engine::ui {
class TextMesh;
}

namespace Orvane {

class OVPark;

// The check-point holder of a park's stage: the queue and tower paths, the ways out, the
// counters over the queue and the tower, and the upgrade icon's anchor.
class ParkGame : public ISceneDecoration {
 public:
  engine::Node* model = nullptr;
  engine::paths::WaypointPath* queueSpline = nullptr;
  engine::paths::WaypointPath* towerSpline = nullptr;
  std::vector<SplineAndNode> outSpline;
  engine::ui::TextMesh* queueText = nullptr;
  engine::ui::TextMesh* towerText = nullptr;
  engine::Node* UpgradeIconPos = nullptr;
  OVPark* park = nullptr;

  void Init(engine::Node* groundModel, OVPark& ovPark);
  void InItWindComplete();
  void UpdateNum(int curQueue, int maxQueue, int curTower, int maxTower);
  void Release();

 private:
  int shown_[4] = {-1, -1, -1, -1};
};

}  // namespace Orvane
