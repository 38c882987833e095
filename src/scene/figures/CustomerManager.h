#pragma once

#include <memory>
#include <unordered_map>

#include "economy/OVCustomer.h"
#include "scene/movers/CurveMovePlatform.h"
#include "scene/movers/CurvyPathMove.h"
#include "scene/movers/DoTweenMove.h"
#include "scene/movers/DoTweenMovePlatform.h"
#include "scene/movers/NodeMovePlatform.h"
#include "scene/movers/NodePathMove.h"
#include "scene/movers/PlatFormPool.h"

namespace engine {
class Node;
}

namespace Orvane {

// The mover pools of the scene, under one root object, and the visitors walking the path graph
// between the port, the parks and the exit.
class CustomerManager {
 public:
  static constexpr const char* kRootName = "PlatFormRoot";

  static inline std::unique_ptr<PlatFormPool<NodeMovePlatform, NodePathMove>> nodeMovePool;
  static inline std::unique_ptr<PlatFormPool<DoTweenMovePlatform, DoTweenMove>> dotweenMovePool;
  static inline std::unique_ptr<PlatFormPool<CurveMovePlatform, CurvyPathMove>> curvyMovePool;
  static inline std::unordered_map<OVCustomer*, NodeMovePlatform*> toPark0;

  // Makes the root "PlatFormRoot" in the active scene and fresh pools under it; a scene loaded
  // again starts with empty pools and no walkers.
  static void Init();
  // The root of the pools (none before Init or after its scene went).
  static engine::Node* Root();
  // Forgets the pools and walkers (the scene is gone).
  static void Clear();

 private:
  static inline engine::Node* root_ = nullptr;
  static inline std::weak_ptr<const void> rootLife_;
};

}  // namespace Orvane
