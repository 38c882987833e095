/*
 * Moves a node along a waypoint path by means of a tween. StartMove builds tween_ from the current
 * settings, and the other calls steer that tween; resume_ is a second, delayed one that ends a
 * timed pause.
 */
#include "engine/paths/PathFollower.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/paths/WaypointPath.h"
#include "engine/scene/Node.h"
#include "engine/tween/ValueTween.h"

namespace engine::paths {

bool PathFollower::StartMove() {
  tween_.Kill();
  resume_.Kill();
  playing_ = false;
  const std::vector<Vector3> points = path ? path->Points() : std::vector<Vector3>{};
  if (points.empty() || !GetNode()) {
    Log::Warning("PathFollower: no path to follow");
    return false;
  }
  node().SetPosition(points.front());
  tween::PathOptions options;
  options.type = tween::CurveType::CatmullRom;
  options.mode = pathMode;
  options.resolution = path->Resolution();
  options.lookAlong = lookAlong;
  options.lockRotation = lockRotation;
  // ChangeSpeed scales against this value, so it must match what the tween was built with.
  builtValue_ = speed > 0.0f ? speed : 1.0f;
  tween_ = tween::Path(node(), points, builtValue_, std::move(options));
  tween_.SetEase(tween::Ease::Linear)
      .SetSpeedBased(timeMode == TimeMode::Speed)
      .SetTarget(*this)
      .OnComplete([this] {
        // Cleared before the callback, so a StartMove made from onComplete keeps its own playing
        // state. The callback runs from a copy because it may replace onComplete.
        playing_ = false;
        if (onComplete) {
          auto fn = onComplete;
          fn();
        }
      });
  playing_ = true;
  if (startSeconds > 0.0f) tween_.Goto(startSeconds, true);
  return true;
}

void PathFollower::Stop() {
  tween_.Kill();
  resume_.Kill();
  playing_ = false;
}

void PathFollower::Pause(float seconds) {
  // A new pause replaces the timer of an earlier one, which would otherwise resume too soon.
  resume_.Kill();
  tween_.Pause();
  playing_ = false;
  if (seconds > 0.0f) resume_ = tween::DelayedCall(seconds, [this] { Resume(); }).SetTarget(*this);
}

void PathFollower::Resume() {
  resume_.Kill();
  if (!tween_.IsActive() || tween_.IsComplete()) return;
  tween_.Play();
  playing_ = true;
}

void PathFollower::ChangeSpeed(float value) {
  if (value <= 0.0f) return;
  speed = value;
  // Built with 4 and changed to 2, the time scale is 2 in duration mode and 0.5 in speed mode. The
  // ratio uses the built value, so repeated changes don't compound.
  const float scale = timeMode == TimeMode::Duration ? builtValue_ / value : value / builtValue_;
  tween_.SetTimeScale(scale);
}

// The tween callbacks capture this, so both tweens must end with the follower.
void PathFollower::OnDestroy() { Stop(); }

}  // namespace engine::paths
