#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::tween {

enum class CurveType {
  CatmullRom,  // a smooth curve through every point
  Linear,      // straight segments between the points
};

// A curve through a list of points, evaluated by fraction of its length (constant speed).
// A Catmull-Rom curve is measured with `resolution` samples per segment; its end tangents
// continue the first and last segments.
class Curve {
 public:
  Curve() = default;
  Curve(std::vector<Vector3> points, CurveType type = CurveType::CatmullRom, int resolution = 10);

  const std::vector<Vector3>& Points() const { return points_; }
  CurveType Type() const { return type_; }
  bool Empty() const { return points_.empty(); }
  float Length() const { return total_; }

  // The point at `fraction` (0 to 1) of the length.
  Vector3 PointAt(float fraction) const;
  // The point `distance` units from the start along the curve (clamped to the ends).
  Vector3 PointAtDistance(float distance) const;
  // The point at parameter u of segment i (0 ≤ u ≤ 1), without arc-length correction.
  Vector3 SegmentPoint(std::size_t segment, float u) const;
  // Fraction of the length at which the curve passes points_[i].
  float FractionOfPoint(std::size_t i) const;

 private:
  struct Sample {
    float length;  // from the start of the curve
    std::size_t segment;
    float u;
  };

  std::vector<Vector3> points_;
  CurveType type_ = CurveType::CatmullRom;
  std::vector<Sample> samples_;
  std::vector<float> pointLengths_;
  float total_ = 0.0f;
  // The sample found last: a mover asks for points just ahead of the previous ones, so the
  // search starts there.
  mutable std::size_t hint_ = 1;
};

}  // namespace engine::tween
