#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::paths {

// A path of cubic Bezier segments given by the child nodes of its node: anchor, two control
// points, anchor, two control points, anchor … (3k + 1 children make k segments; trailing
// children that do not complete a segment are ignored). Read at the children's world positions.
class BezierPath : public Component {
 public:
  std::size_t SegmentCount() const;
  // The point at parameter t (0 to 1) over all segments, each segment taking an equal share.
  Vector3 PointAt(float t) const;
  // `samplesPerSegment` points per segment from the first anchor to the last, ends included.
  std::vector<Vector3> Points(int samplesPerSegment = 10) const;

  // One cubic Bezier segment at parameter u.
  static Vector3 Cubic(Vector3 a, Vector3 c1, Vector3 c2, Vector3 b, float u);

 private:
  std::vector<Vector3> Controls() const;
};

}  // namespace engine::paths
