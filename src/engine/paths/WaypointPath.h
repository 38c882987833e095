#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace engine::paths {

// A path object: its waypoints are the child nodes of its node, in child order, read at their
// current world positions. Evaluated as a Catmull-Rom curve.
class WaypointPath : public Component {
 public:
  explicit WaypointPath(int resolution = 10) : resolution_(resolution) {}

  int Resolution() const { return resolution_; }
  void SetResolution(int resolution) { resolution_ = resolution < 1 ? 1 : resolution; }

  // World positions of the waypoints.
  std::vector<Vector3> Points() const;
  std::size_t WaypointCount() const;
  // The curve through the waypoints as they stand now.
  tween::Curve Curve() const;
  float Length() const { return Curve().Length(); }
  // The point at `fraction` (0 to 1) of the length, and `distance` units along the path.
  Vector3 PointAt(float fraction) const { return Curve().PointAt(fraction); }
  Vector3 PointAtDistance(float distance) const { return Curve().PointAtDistance(distance); }

 private:
  int resolution_;
};

}  // namespace engine::paths
