/*
 * Joins a way out from its spline and the graph route that follows.
 */
#include "scene/park/SplineAndNode.h"

#include "engine/paths/PathGraph.h"

namespace Orvane {

const std::vector<engine::Vector3>& SplineAndNode::GetWayPoints() {
  // The joined points are kept for later calls; an empty result is built again.
  if (!wayPoints.empty()) return wayPoints;
  if (spline) wayPoints = spline->Points();
  if (auto graph = engine::paths::PathGraph::Current()) {
    const auto way = graph->FindPath(From, To);
    wayPoints.insert(wayPoints.end(), way.points.begin(), way.points.end());
  }
  return wayPoints;
}

}  // namespace Orvane
