/*
 * Starts, pauses and recycles walks while a separate path driver does the moving. Each StartMove
 * binds the visitor, records the destination and starts the driver; OnUpdateTime then feeds it the
 * visitor's times and shows whether the figure still walks.
 */
#include "scene/movers/NodeMovePlatform.h"

#include <utility>

#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/movers/NodePathMove.h"

namespace Orvane {

void NodeMovePlatform::Init() { move = GetComponent<NodePathMove>(); }

void NodeMovePlatform::StartMove(int from, int to, float totalTime,
                                 std::function<void()> oncomplete, const CustomerPtr& s,
                                 float percent) {
  Bind(s);
  node = OVNode{from, to};
  // Copied first, because the driver call below moves the original away.
  onComplete = oncomplete;
  move->StartMove(from, to, percent, totalTime, std::move(oncomplete));
  if (sceneCustomer) sceneCustomer->SetCustomerAni_Walk();
  isMove = true;
}

void NodeMovePlatform::StartMove(const std::vector<engine::Vector3>& waypoints, int to,
                                 float totalTime, std::function<void()> oncomplete,
                                 const CustomerPtr& s, float percent) {
  Bind(s);
  // Only the destination changes; `form` keeps its value from an earlier walk.
  node.to = to;
  onComplete = oncomplete;
  move->StartMove(waypoints, percent, totalTime, std::move(oncomplete));
  if (sceneCustomer) sceneCustomer->SetCustomerAni_Walk();
  isMove = true;
}

void NodeMovePlatform::ForcePause() { move->Pause(); }

void NodeMovePlatform::OnUpdateTime(float curTime, float maxTime, float speedMul) {
  ShowMoving(move->UpdateSpeed(maxTime, curTime, speedMul));
}

void NodeMovePlatform::Reset() {
  CleanListen();
  move->Killtween();
  onComplete = nullptr;
  sceneCustomer = nullptr;
  isMove = false;
  // Goes back last, since the pool hands a returned mover out again without clearing it.
  if (CustomerManager::nodeMovePool) CustomerManager::nodeMovePool->Reset(this);
}

}  // namespace Orvane
