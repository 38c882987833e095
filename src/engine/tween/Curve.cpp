/*
 * Measures a curve once, when it is built, and then answers position queries by travelled length.
 * The constructor fills a table of cumulative lengths; PointAtDistance finds the two samples
 * around a distance, turns it into a segment and a parameter, and lets SegmentPoint compute the
 * position. Lengths are sums of straight chords between samples.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine::tween {

Curve::Curve(std::vector<Vector3> points, CurveType type, int resolution)
    : points_(std::move(points)), type_(type) {
  if (points_.empty()) return;
  const std::size_t segments = points_.size() - 1;
  const int steps = type_ == CurveType::Linear ? 1 : std::max(resolution, 1);
  // For linear points (0,0,0), (3,0,0), (3,4,0) the lengths in samples_ and pointLengths_ are both
  // 0, 3, 7.
  samples_.push_back({0.0f, 0, 0.0f});
  pointLengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= steps; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(steps);
      const Vector3 p = SegmentPoint(s, u);
      total_ += Vector3::Distance(previous, p);
      samples_.push_back({total_, s, u});
      previous = p;
    }
    pointLengths_.push_back(total_);
  }
}

Vector3 Curve::SegmentPoint(std::size_t segment, float u) const {
  const std::size_t n = points_.size();
  if (n == 1) return points_.front();
  segment = std::min(segment, n - 2);
  const Vector3 p1 = points_[segment];
  const Vector3 p2 = points_[segment + 1];
  if (type_ == CurveType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
  // A missing neighbour at either end is mirrored from the segment itself, so a curve of only two
  // points comes out as a straight line.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
  const Vector3 p3 = segment + 2 < n ? points_[segment + 2] : p2 + (p2 - p1);
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vector3 Curve::PointAtDistance(float distance) const {
  if (points_.empty()) return Vector3::zero();
  if (total_ <= 0.0f || distance <= 0.0f) return points_.front();
  if (distance >= total_) return points_.back();
  // The first sample at `distance` or beyond; samples_[0] is at 0 and the last at total_, so
  // it lies in [1, size).
  const auto brackets = [&](std::size_t i) {
    // The strict lower test passes over samples of equal length, so the hint finds the same sample
    // as the binary search would.
    return i >= 1 && i < samples_.size() && samples_[i - 1].length < distance &&
           samples_[i].length >= distance;
  };
  std::size_t i = hint_;
  if (!brackets(i)) {
    if (brackets(i + 1)) {
      ++i;
    } else if (brackets(i - 1)) {
      --i;
    } else {
      i = static_cast<std::size_t>(
          std::lower_bound(samples_.begin(), samples_.end(), distance,
                           [](const Sample& s, float d) { return s.length < d; }) -
          samples_.begin());
    }
    hint_ = i;
  }
  const Sample& hi = samples_[i];
  const Sample& lo = samples_[i - 1];
  const float span = hi.length - lo.length;
  const float k = span > 0.0f ? (distance - lo.length) / span : 0.0f;
  // Samples of one segment share its parameter range; the first sample of a segment starts
  // at u = 0 of that segment.
  const float loU = lo.segment == hi.segment ? lo.u : 0.0f;
  // With lengths 0, 3, 7 a distance of 5 gives k = 0.5; lo ends segment 0 and hi ends segment 1,
  // so the result is segment 1 at u = 0.5, the point (3,2,0).
  return SegmentPoint(hi.segment, loU + (hi.u - loU) * k);
}

Vector3 Curve::PointAt(float fraction) const {
  // The clamp holds an overshooting ease at the ends of the curve.
  return PointAtDistance(std::clamp(fraction, 0.0f, 1.0f) * total_);
}

float Curve::FractionOfPoint(std::size_t i) const {
  // Without any length every point counts as lying at the start.
  if (pointLengths_.empty() || total_ <= 0.0f) return 0.0f;
  return pointLengths_[std::min(i, pointLengths_.size() - 1)] / total_;
}

}  // namespace engine::tween
