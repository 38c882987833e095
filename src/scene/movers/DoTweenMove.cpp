/*
 * Moves a node to a point at constant speed while turning it to face that point, and re-times the
 * walk by scaling the tween's clock instead of restarting it.
 */
#include "scene/movers/DoTweenMove.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"

namespace Orvane {

void DoTweenMove::StartMove(engine::Vector3 to, float totalTime, std::function<void()> onComplete) {
  tween.Kill();
  orginSpeed = totalTime;
  tween = engine::tween::Move(node(), to, totalTime)
              .SetEase(engine::tween::Ease::Linear)
              .OnUpdate([this, to] {
                const engine::Vector3 d = to - node().Position();
                // At the target no direction is left to look along.
                if (d.SqrMagnitude() > 1e-8f) node().LookAt(to);
              });
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void DoTweenMove::UpdateSpeed(float totalTime, float mul) {
  // A tween built for 10 s, with totalTime 10 and mul 2, gets scale 10 / 5 = 2.
  if (totalTime > 0.0f && mul > 0.0f) tween.SetTimeScale(orginSpeed / (totalTime / mul));
}

}  // namespace Orvane
