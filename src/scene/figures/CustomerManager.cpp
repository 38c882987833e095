/*
 * Creates a scene root and three pools, one for each way of moving, that are built on it; Init
 * sets them up and Clear drops them.
 */
#include "scene/figures/CustomerManager.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Orvane {

void CustomerManager::Init() {
  // Clearing first means that without an active scene the pools stay null and Root returns null.
  Clear();
  engine::Scene* scene = engine::Engine::Current().ActiveScene();
  if (scene == nullptr) return;
  root_ = scene->CreateRoot(kRootName);
  rootLife_ = root_->LifeToken();
  nodeMovePool = std::make_unique<PlatFormPool<NodeMovePlatform, NodePathMove>>(root_);
  dotweenMovePool = std::make_unique<PlatFormPool<DoTweenMovePlatform, DoTweenMove>>(root_);
  curvyMovePool = std::make_unique<PlatFormPool<CurveMovePlatform, CurvyPathMove>>(root_);
}

// The token catches a root that was destroyed elsewhere.
engine::Node* CustomerManager::Root() { return rootLife_.expired() ? nullptr : root_; }

void CustomerManager::Clear() {
  toPark0.clear();
  nodeMovePool.reset();
  dotweenMovePool.reset();
  curvyMovePool.reset();
  root_ = nullptr;
  rootLife_.reset();
}

}  // namespace Orvane
