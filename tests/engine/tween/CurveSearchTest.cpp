#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Curve.h"

namespace {

using engine::Vector3;
using engine::tween::Curve;
using engine::tween::CurveType;

// A curve remembers where its last point was found; points asked for in any order, with
// repeated points (zero-length segments) in the curve, must be those of a curve asked once.
TEST(CurveSearchTest, PointsDoNotDependOnWhatWasAskedBefore) {
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 2},
                                       {3, 1, 2}, {3, 1, 2}, {0, 0, 5}};
  for (CurveType type : {CurveType::CatmullRom, CurveType::Linear}) {
    const Curve curve(points, type, 6);
    std::vector<float> fractions;
    for (int i = 0; i <= 200; ++i) fractions.push_back(static_cast<float>(i) / 200.0f);
    for (int i = 0; i <= 200; ++i) fractions.push_back(1.0f - static_cast<float>(i) / 200.0f);
    for (int i = 0; i < 200; ++i) fractions.push_back(static_cast<float>((i * 37) % 101) / 100.0f);
    for (float f : fractions) {
      const Curve fresh(points, type, 6);
      EXPECT_EQ(curve.PointAt(f), fresh.PointAt(f)) << "at " << f;
      EXPECT_EQ(curve.PointAtDistance(f * 3.0f), fresh.PointAtDistance(f * 3.0f)) << f * 3.0f;
    }
  }
}

}  // namespace
