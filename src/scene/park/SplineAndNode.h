#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/paths/BezierPath.h"

namespace Orvane {

// A way out of a park: a curve from the ride's exit to path-graph node `From`, then the graph's
// shortest way on to node `To`.
struct SplineAndNode {
  engine::paths::BezierPath* spline = nullptr;
  int From = 0;
  int To = 0;
  std::vector<engine::Vector3> wayPoints;

  // The points of the whole way, built on first use and kept.
  const std::vector<engine::Vector3>& GetWayPoints();
};

}  // namespace Orvane
