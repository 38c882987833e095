#pragma once

#include <functional>

#include "engine/paths/PathFollower.h"
#include "engine/paths/WaypointPath.h"

namespace Orvane {

// Drives a curve mover: follows a waypoint path of the scene (a dock's queue, a park's tower)
// in the time the simulation gives the step.
class CurvyPathMove : public engine::paths::PathFollower {
 public:
  float TotalTime = 0.0f;
  float lastCurTime = 0.0f;
  engine::paths::WaypointPath* curvySpline = nullptr;
  float tweenPercent = 0.0f;
  float percent = 0.0f;

  // Starts curTime seconds into a walk of totalTime seconds along the path; onEnd runs at the
  // path's end.
  void StartMove(engine::paths::WaypointPath* spline, float totalTime, float curTime,
                 std::function<void()> onEnd);
  // Re-times the walk from the simulation's visitor; true while the figure walks.
  bool UpdateSpeed(float currentTotalTime, float curTime, float speedMul);
};

}  // namespace Orvane
