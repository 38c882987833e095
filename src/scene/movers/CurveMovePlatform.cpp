/*
 * Connects a visitor's clock, a path follower and a figure. StartMove binds the visitor and joins
 * the walk at the time already reached; each tick then re-times the follower, and its answer picks
 * the walk or idle clip. Init must have found the driver first, because the other methods use it
 * unchecked.
 */
#include "scene/movers/CurveMovePlatform.h"

#include <utility>

#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/movers/CurvyPathMove.h"

namespace Orvane {

void CurveMovePlatform::Init() { move = GetComponent<CurvyPathMove>(); }

void CurveMovePlatform::StartMove(engine::paths::WaypointPath* spline, const CustomerPtr& cus,
                                  std::function<void()> oncomplete) {
  Bind(cus);
  const float total = cus ? cus->MaxTimeSec() : 0.0f;
  const float cur = cus ? cus->CurTimeSec() : 0.0f;
  move->StartMove(spline, total, cur < 0.0f ? 0.0f : cur, std::move(oncomplete));
  if (sceneCustomer) sceneCustomer->SetCustomerAni_Walk();
  // Set by hand to match the clip just chosen, since ShowMoving acts only on a change.
  isMove = true;
}

void CurveMovePlatform::Stop() { move->Stop(); }

void CurveMovePlatform::OnUpdateTime(float curTime, float maxTime, float speedMul) {
  ShowMoving(move->UpdateSpeed(maxTime, curTime, speedMul));
}

void CurveMovePlatform::Reset() {
  CleanListen();
  move->Stop();
  // Drops whatever the callback captured, so a pooled mover does not hold on to it.
  move->onComplete = nullptr;
  sceneCustomer = nullptr;
  isMove = false;
  if (CustomerManager::curvyMovePool) CustomerManager::curvyMovePool->Reset(this);
}

}  // namespace Orvane
