#pragma once

#include "engine/paths/WaypointPath.h"
#include "scene/decor/ISceneDecoration.h"

namespace Orvane {

// The loaded decoration holder of a dock: its decoration points and the path along which
// visitors leave the boats and queue at the dock's ticket booth.
class DockGame : public ISceneDecoration {
 public:
  engine::Node* model = nullptr;
  engine::paths::WaypointPath* queueSpline = nullptr;

  void Init(engine::Node* node, OVDecoration& decoration, int ID);
  void Release();
};

}  // namespace Orvane
