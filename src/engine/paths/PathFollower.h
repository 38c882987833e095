#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine::paths {

class WaypointPath;

// How a follower's `speed` value is read.
enum class TimeMode {
  Duration,  // seconds for the whole path
  Speed,     // units per second
};

// Moves its node along a WaypointPath: a Catmull-Rom curve in full 3D, linear, no loop, the
// node put on the path's first waypoint when it starts. Runs on game time. Its tween belongs to
// the follower (killing the node's tweens leaves it alone; destroying the follower ends it).
class PathFollower : public Component {
 public:
  // --- settings (read by StartMove) -------------------------------------------------------
  WaypointPath* path = nullptr;
  TimeMode timeMode = TimeMode::Duration;
  float speed = 1.0f;
  // Seconds into the path at which StartMove begins.
  float startSeconds = 0.0f;
  bool lookAlong = true;
  unsigned lockRotation = tween::kLockNone;
  tween::PathMode pathMode = tween::PathMode::Full3D;
  // Called when the node reaches the end of the path.
  std::function<void()> onComplete;

  // Starts (or starts again) along `path` with the current settings; false when there is no
  // path or it has no waypoints.
  bool StartMove();
  // Stops for good; the node stays where it is.
  void Stop();
  // Halts; `seconds` > 0 resumes by itself after that much game time, 0 waits for Resume.
  void Pause(float seconds = 0.0f);
  void Resume();
  // Sets `speed` while moving: in duration mode the path then takes `value` seconds in all
  // (time scale = built duration / value), in speed mode it runs at `value` units per second.
  void ChangeSpeed(float value);

  // The follower has been started and is not paused or stopped (cleared at the end).
  bool IsPlaying() const { return playing_; }
  // Its tween is alive and running.
  bool IsTweenPlaying() const { return tween_.IsPlaying(); }
  // Fraction of the path done (0 before the start, 1 at the end).
  float ElapsedPercentage() const { return tween_.ElapsedPercentage(); }
  const tween::Tween& GetTween() const { return tween_; }

  void OnDestroy() override;

 private:
  tween::Tween tween_;
  tween::Tween resume_;
  float builtValue_ = 1.0f;
  bool playing_ = false;
};

}  // namespace engine::paths
