/*
 * Keeps a figure's progress along a path level with its visitor's progress through the step, by
 * pausing, resuming and re-timing the follower.
 */
#include "scene/movers/CurvyPathMove.h"

#include <utility>

#include "engine/tween/PathTween.h"

namespace Orvane {

void CurvyPathMove::StartMove(engine::paths::WaypointPath* spline, float totalTime, float curTime,
                              std::function<void()> onEnd) {
  curvySpline = spline;
  TotalTime = totalTime;
  lastCurTime = curTime;
  path = spline;
  timeMode = engine::paths::TimeMode::Duration;
  // In Duration mode this field holds seconds for the whole path.
  speed = totalTime;
  startSeconds = curTime;
  lookAlong = true;
  lockRotation = engine::tween::kLockX;
  onComplete = std::move(onEnd);
  PathFollower::StartMove();
}

bool CurvyPathMove::UpdateSpeed(float currentTotalTime, float curTime, float speedMul) {
  // A step of no length is already done.
  percent = currentTotalTime > 0.0f ? curTime / currentTotalTime : 1.0f;
  tweenPercent = ElapsedPercentage();
  // A visitor 3 s into a 10 s step is at 0.3; a figure already at 0.35 waits until the visitor
  // catches up.
  if (percent < tweenPercent) {
    Pause();
  } else if (!IsPlaying()) {
    Resume();
  }
  if (currentTotalTime > 0.0f && speedMul > 0.0f) {
    TotalTime = currentTotalTime;
    // A 10 s step at speedMul 2 is walked in 5 s.
    ChangeSpeed(TotalTime / speedMul);
  }
  return IsTweenPlaying() && IsPlaying();
}

}  // namespace Orvane
