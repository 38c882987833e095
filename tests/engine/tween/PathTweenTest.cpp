#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "support/Expect.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vector3;
namespace tw = engine::tween;

using testing_support::ExpectNear;

TEST(Curve, ConstantSpeedAlongStraightAndBentPaths) {
  // An L of two legs, 10 and 30 long: half the length lies 10 units into the second leg.
  const tw::Curve linear({{0, 0, 0}, {10, 0, 0}, {10, 0, 30}}, tw::CurveType::Linear);
  EXPECT_FLOAT_EQ(linear.Length(), 40.0f);
  ExpectNear(linear.PointAt(0.5f), {10, 0, 10});
  EXPECT_FLOAT_EQ(linear.FractionOfPoint(1), 0.25f);
  // Collinear points make a straight Catmull-Rom curve of the same length.
  const tw::Curve smooth({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, tw::CurveType::CatmullRom, 10);
  EXPECT_NEAR(smooth.Length(), 10.0f, 1e-3f);
  ExpectNear(smooth.PointAt(0.5f), {5, 0, 0}, 1e-2f);
  ExpectNear(smooth.PointAt(1.0f), {10, 0, 0});
  // A bent Catmull-Rom curve passes through its points.
  const tw::Curve bent({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, tw::CurveType::CatmullRom, 20);
  ExpectNear(bent.PointAt(bent.FractionOfPoint(1)), {5, 5, 0}, 1e-2f);
  EXPECT_GT(bent.Length(), 14.14f);
}

TEST(Curve, DegenerateInputs) {
  const tw::Curve empty;
  ExpectNear(empty.PointAt(0.5f), Vector3::zero());
  const tw::Curve single({{1, 2, 3}});
  EXPECT_FLOAT_EQ(single.Length(), 0.0f);
  ExpectNear(single.PointAt(0.7f), {1, 2, 3});
}

TEST(PathTween, HalfwayOnAKnownPathFacingAlongIt) {
  Engine engine;
  Node walker("Walker");
  walker.SetPosition({0, 0, 0});
  std::vector<int> waypoints;
  bool at20 = false;
  tw::PathOptions options;
  options.type = tw::CurveType::Linear;
  options.lookAlong = true;
  options.lockRotation = tw::kLockX;
  options.onWaypoint = [&](int i) { waypoints.push_back(i); };
  options.onPercent = {{0.2f, [&] { at20 = true; }}};
  tw::Tween t = tw::Path(walker, {{0, 0, 0}, {0, 0, 10}, {20, 0, 10}}, 3.0f, options)
                    .SetEase(tw::Ease::Linear);
  for (int i = 0; i < 15; ++i) engine.RunFrame(0.1f);
  EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-4f);
  ExpectNear(walker.Position(), {5, 0, 10});
  // Facing +x along the second leg.
  ExpectNear(walker.Forward(), {1, 0, 0}, 1e-3f);
  EXPECT_TRUE(at20);
  EXPECT_EQ(waypoints, (std::vector<int>{0, 1}));
  for (int i = 0; i < 16; ++i) engine.RunFrame(0.1f);
  ExpectNear(walker.Position(), {20, 0, 10});
  EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
}

TEST(PathTween, StartsFromTheCurrentPositionAndRunsBySpeed) {
  Engine engine;
  Node parent("Parent");
  Node* icon = parent.CreateChild("Icon");
  parent.SetPosition({100, 0, 0});
  icon->SetLocalPosition({0, 0, 0});
  tw::Tween t = tw::LocalPath(*icon, {{0, 10, 0}, {0, 20, 0}}, 10.0f)
                    .SetSpeedBased()
                    .SetEase(tw::Ease::Linear);
  for (int i = 0; i < 4; ++i) engine.RunFrame(0.25f);
  EXPECT_NEAR(t.Duration(), 2.0f, 1e-3f);
  ExpectNear(icon->LocalPosition(), {0, 10, 0});
  ExpectNear(icon->Position(), {100, 10, 0});
}

TEST(PathTween, PercentCallbackMayKillTheTargetsTweens) {
  Engine engine;
  Node icon("Icon");
  int updates = 0;
  tw::PathOptions options;
  options.local = true;
  options.onPercent = {{0.5f, [&] { tw::Kill(icon); }}};
  tw::Tween t = tw::Path(icon, {{0, 0, 0}, {10, 0, 0}}, 1.0f, options)
                    .SetEase(tw::Ease::Linear)
                    .OnUpdate([&] { ++updates; });
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(updates, 4);  // the frame that reached 50 % killed it before its update
  EXPECT_NEAR(icon.LocalPosition().x, 5.0f, 1e-3f);
}

TEST(PathTween, SidescrollerTurnsAboutZOnly) {
  const engine::Quaternion q =
      tw::FacingRotation({0, 1, 0}, tw::PathMode::Sidescroller2D, tw::kLockNone, {});
  ExpectNear(q * Vector3::right(), {0, 1, 0});
}

// Facing that keeps the pitch takes the other two angles of the look rotation without working
// out its pitch: the rotation is exactly the one made from all three angles with the pitch
// replaced, for every direction, near the poles too, and whatever pitch the figure held.
TEST(PathTween, FacingThatKeepsThePitchIsTheFullAnglesWithThePitchReplaced) {
  const Vector3 directions[] = {{1, 0, 0},      {0, 0, 1},      {-3, 0.2f, 7},  {0.3f, 5, -1},
                                {0, -1, 0.01f}, {0.001f, 1, 0}, {2, -0.5f, -2}, {-1, 0, -1e-3f}};
  const engine::Quaternion held[] = {
      engine::Quaternion::identity(), engine::Quaternion::Euler(12, 40, 0),
      engine::Quaternion::Euler(-89.99f, 0, 5), engine::Quaternion::Euler(0, 270, 180)};
  for (const Vector3& d : directions) {
    for (const engine::Quaternion& current : held) {
      const engine::Quaternion q = engine::Quaternion::LookRotation(d.Normalized(), Vector3::up());
      Vector3 e = q.EulerAngles();
      e.x = current.EulerAngleX();
      const engine::Quaternion expected = engine::Quaternion::Euler(e);
      const engine::Quaternion got =
          tw::FacingRotation(d, tw::PathMode::Full3D, tw::kLockX, current);
      EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << d.x << " " << d.y << " " << d.z;
    }
  }
}

}  // namespace
