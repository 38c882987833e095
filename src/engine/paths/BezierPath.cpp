/*
 * Evaluates a chain of cubic Bezier segments whose anchors and control points are the node's
 * children. Positions are collected afresh on each evaluation, so moving a child reshapes the path
 * at once.
 */
#include "engine/paths/BezierPath.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine::paths {

Vector3 BezierPath::Cubic(Vector3 a, Vector3 c1, Vector3 c2, Vector3 b, float u) {
  const float v = 1.0f - u;
  // The four weights add up to 1; at u = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return a * (v * v * v) + c1 * (3.0f * v * v * u) + c2 * (3.0f * v * u * u) + b * (u * u * u);
}

std::vector<Vector3> BezierPath::Controls() const {
  std::vector<Vector3> c;
  if (!GetNode()) return c;
  node().ForEachChild([&](Node& child) { c.push_back(child.Position()); });
  return c;
}

std::size_t BezierPath::SegmentCount() const {
  const std::size_t n = GetNode() ? node().ChildCount() : 0;
  // Neighbouring segments share an anchor, so 7 children make 2 segments. The test for fewer than
  // 4 also keeps the unsigned n - 1 from wrapping at 0.
  return n < 4 ? 0 : (n - 1) / 3;
}

Vector3 BezierPath::PointAt(float t) const {
  const std::vector<Vector3> c = Controls();
  const std::size_t segments = c.size() < 4 ? 0 : (c.size() - 1) / 3;
  if (segments == 0) return c.empty() ? Vector3::zero() : c.front();
  const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
  // With 2 segments, t = 0.75 gives f = 1.5: segment 1 at u = 0.5. At t = 1, f is 2, and the cap
  // keeps it in segment 1 at u = 1, the last anchor.
  const std::size_t s = std::min(static_cast<std::size_t>(f), segments - 1);
  const std::size_t i = s * 3;
  return Cubic(c[i], c[i + 1], c[i + 2], c[i + 3], f - static_cast<float>(s));
}

std::vector<Vector3> BezierPath::Points(int samplesPerSegment) const {
  const std::vector<Vector3> c = Controls();
  std::vector<Vector3> out;
  const std::size_t segments = c.size() < 4 ? 0 : (c.size() - 1) / 3;
  if (segments == 0) {
    if (!c.empty()) out.push_back(c.front());
    return out;
  }
  const int n = std::max(samplesPerSegment, 1);
  out.push_back(c.front());
  for (std::size_t s = 0; s < segments; ++s) {
    const std::size_t i = s * 3;
    // k starts at 1 because the segment's first anchor is already in the list; 2 segments with 10
    // samples give 21 points.
    for (int k = 1; k <= n; ++k)
      out.push_back(
          Cubic(c[i], c[i + 1], c[i + 2], c[i + 3], static_cast<float>(k) / static_cast<float>(n)));
  }
  return out;
}

}  // namespace engine::paths
