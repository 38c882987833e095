/*
 * Ties a visitor's ticks to a straight-line tween: StartMove binds and starts, each tick passes on
 * the step's length and speed, and Reset undoes both and hands the mover back to its pool.
 */
#include "scene/movers/DoTweenMovePlatform.h"

#include <utility>

#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/movers/DoTweenMove.h"

namespace Orvane {

void DoTweenMovePlatform::Init() { move = GetComponent<DoTweenMove>(); }

void DoTweenMovePlatform::StartMove(engine::Vector3 to, float totalTime,
                                    std::function<void()> onComplete, const CustomerPtr& cus,
                                    float) {
  Bind(cus);
  move->StartMove(to, totalTime, std::move(onComplete));
  if (sceneCustomer) sceneCustomer->SetCustomerAni_Walk();
}

// The visitor's current time is ignored, so this mover only changes pace and does not pause for a
// visitor who lags.
void DoTweenMovePlatform::OnUpdateTime(float, float maxTime, float speedMul) {
  move->UpdateSpeed(maxTime, speedMul);
}

void DoTweenMovePlatform::Reset() {
  CleanListen();
  move->tween.Kill();
  sceneCustomer = nullptr;
  if (CustomerManager::dotweenMovePool) CustomerManager::dotweenMovePool->Reset(this);
}

}  // namespace Orvane
