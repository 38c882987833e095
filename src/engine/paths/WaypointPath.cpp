/*
 * Reads the child nodes' positions as waypoints and builds a new curve from them on each call, so
 * moved children show up at once.
 */
#include "engine/paths/WaypointPath.h"

#include "engine/scene/Node.h"

namespace engine::paths {

std::vector<Vector3> WaypointPath::Points() const {
  std::vector<Vector3> points;
  // Without a node there are no points.
  if (!GetNode()) return points;
  points.reserve(node().ChildCount());
  node().ForEachChild([&](Node& child) { points.push_back(child.Position()); });
  return points;
}

std::size_t WaypointPath::WaypointCount() const { return GetNode() ? node().ChildCount() : 0; }

tween::Curve WaypointPath::Curve() const {
  return tween::Curve(Points(), tween::CurveType::CatmullRom, resolution_);
}

}  // namespace engine::paths
