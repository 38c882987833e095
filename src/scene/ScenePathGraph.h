#pragma once

#include <memory>

#include "engine/paths/PathGraph.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Holds the scene's path graph and makes it the one the walkers ask while the scene lives.
class ScenePathGraph : public engine::Component {
 public:
  std::shared_ptr<engine::paths::PathGraph> graph = std::make_shared<engine::paths::PathGraph>();

  void SetGraph(std::shared_ptr<engine::paths::PathGraph> g) {
    graph = std::move(g);
    if (IsAwake()) engine::paths::PathGraph::SetCurrent(graph);
  }
  void Awake() override { engine::paths::PathGraph::SetCurrent(graph); }
  void OnDestroy() override {
    if (engine::paths::PathGraph::Current() == graph) engine::paths::PathGraph::SetCurrent(nullptr);
  }
};

}  // namespace Orvane
