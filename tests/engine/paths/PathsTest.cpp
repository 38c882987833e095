/*
 * Exercises route finding over a hand-built node graph, a walker tweened along a waypoint path,
 * and a Bezier curve read from child nodes. The graph tests share a small fixture that is rebuilt
 * for each test, so removals and renumbering do not leak. The follower tests drive a real engine
 * frame by frame: settings go onto the follower first, StartMove begins the tween, and RunFrame
 * advances it by a fixed step, so expected fractions follow from counting frames. The Bezier test
 * needs no engine, just a node with children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/paths/BezierPath.h"
#include "engine/paths/PathFollower.h"
#include "engine/paths/PathGraph.h"
#include "engine/paths/WaypointPath.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Expect.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vector3;
namespace paths = engine::paths;

using testing_support::ExpectNear;

// 0 -- 1 -- 2        5 (isolated); 1 lies off the line, so 0-1-2-4 is longer than 0-3-4
// |         |
// 3 ------- 4
class PathGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ids come from insertion order, so the first point becomes node 0 and the last node 5; the
    // links below rely on that.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{10, 0, -5}, Vector3{20, 0, 0}, Vector3{0, 0, 5},
                      Vector3{20, 0, 5}, Vector3{50, 0, 50}})
      graph_.AddNode(p);
    graph_.Link(0, 1);
    graph_.Link(1, 2);
    graph_.Link(0, 3);
    graph_.Link(3, 4);
    graph_.Link(4, 2);
  }
  paths::PathGraph graph_;
};

// Node 0 to 4 through 3 costs 5 + 20 = 25, while through 1 and 2 it costs about 11.18 + 11.18 + 5
// = 27.36. A path from a node to itself counts as found and holds that one node.
TEST_F(PathGraphTest, ShortestPathAsWayPoints) {
  const paths::GraphPath p = graph_.FindPath(0, 4);
  ASSERT_TRUE(p.Found());
  EXPECT_EQ(p.nodes, (std::vector<int>{0, 3, 4}));
  ExpectNear(p.points.back(), {20, 0, 5});
  EXPECT_FLOAT_EQ(p.Length(), 25.0f);
  EXPECT_EQ(graph_.FindPath(3, 2).nodes, (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(graph_.FindPath(2, 2).nodes, (std::vector<int>{2}));
}

// An isolated node and an id that was never added both give a path that is not found, and linking
// to an unknown id is refused with false.
TEST_F(PathGraphTest, UnreachableOrUnknownNodesGiveEmptyPaths) {
  EXPECT_FALSE(graph_.FindPath(0, 5).Found());
  EXPECT_TRUE(graph_.FindPath(0, 5).points.empty());
  EXPECT_FALSE(graph_.FindPath(0, 99).Found());
  EXPECT_FALSE(graph_.FindPath(-1, 0).Found());
  EXPECT_FALSE(graph_.Link(0, 99));
}

TEST_F(PathGraphTest, OneWayLinksAndRemovalChangeTheRoute) {
  // Removing a node takes its links along, which leaves the longer way round as the sole route.
  graph_.RemoveNode(3);
  EXPECT_EQ(graph_.FindPath(0, 4).nodes, (std::vector<int>{0, 1, 2, 4}));
  // The third argument makes the link one-way, so 5 reaches the rest of the graph but nothing
  // leads back to 5.
  graph_.Link(5, 0, true);
  EXPECT_TRUE(graph_.FindPath(5, 1).Found());
  EXPECT_FALSE(graph_.FindPath(1, 5).Found());
}

TEST_F(PathGraphTest, ReGenerateIDsNumbersNodesInOrderKeepingLinks) {
  graph_.RemoveNode(1);
  const auto renumbered = graph_.ReGenerateIDs();
  // Surviving ids 0, 2, 3, 4, 5 close up to 0, 1, 2, 3, 4; the returned map goes from old id to
  // new.
  EXPECT_EQ(renumbered.at(2), 1);
  EXPECT_EQ(renumbered.at(5), 4);
  EXPECT_EQ(graph_.NodeCount(), 5u);
  EXPECT_FALSE(graph_.Has(5));
  // Old route 0 -> 3 -> 4 -> 2 is now 0 -> 2 -> 3 -> 1.
  EXPECT_EQ(graph_.FindPath(0, 1).nodes, (std::vector<int>{0, 2, 3, 1}));
  // New ids continue after the highest renumbered one. The nearest node to (49, 0, 49) is the one
  // at (50, 0, 50), formerly 5 and now 4.
  EXPECT_EQ(graph_.AddNode({1, 1, 1}), 5);
  EXPECT_EQ(graph_.Nearest({49, 0, 49}), 4);
}

class FollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    // A zero-length frame runs after the load and before ActiveScene is used, without advancing
    // time.
    engine_.RunFrame(0.0f);
    Node* pathNode = engine_.ActiveScene()->CreateRoot("Path");
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 0, 5}, Vector3{0, 0, 10}})
      pathNode->CreateChild("wp")->SetPosition(p);
    path_ = pathNode->AddComponent<paths::WaypointPath>(5);
    walker_ = engine_.ActiveScene()->CreateRoot("Walker");
    follower_ = walker_->AddComponent<paths::PathFollower>();
    follower_->path = path_;
    follower_->lockRotation = engine::tween::kLockX;
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }

  Engine engine_;
  paths::WaypointPath* path_ = nullptr;
  Node* walker_ = nullptr;
  paths::PathFollower* follower_ = nullptr;
};

TEST_F(FollowerTest, WaypointPathReadsChildren) {
  EXPECT_EQ(path_->WaypointCount(), 3u);
  EXPECT_NEAR(path_->Length(), 10.0f, 1e-3f);
  ExpectNear(path_->PointAt(0.5f), {0, 0, 5}, 1e-2f);
}

// The whole path takes 2 s, so five frames of 0.1 s cover 0.5 / 2 = 0.25 of it, and time spent
// paused adds nothing.
TEST_F(FollowerTest, PausesResumesAndReportsFraction) {
  follower_->timeMode = paths::TimeMode::Duration;
  follower_->speed = 2.0f;
  bool done = false;
  follower_->onComplete = [&] { done = true; };
  ASSERT_TRUE(follower_->StartMove());
  EXPECT_TRUE(follower_->IsPlaying());
  Frames(5);
  EXPECT_NEAR(follower_->ElapsedPercentage(), 0.25f, 1e-3f);
  ExpectNear(walker_->Forward(), {0, 0, 1});
  follower_->Pause();  // until resumed
  Frames(5);
  EXPECT_FALSE(follower_->IsPlaying());
  EXPECT_NEAR(follower_->ElapsedPercentage(), 0.25f, 1e-3f);
  follower_->Resume();
  Frames(5);
  EXPECT_NEAR(follower_->ElapsedPercentage(), 0.5f, 1e-3f);
  follower_->Pause(0.3f);  // resumes by itself
  // Three frames use up the 0.3 s pause exactly, so the follower is playing again but has not
  // moved on.
  Frames(3);
  EXPECT_TRUE(follower_->IsPlaying());
  EXPECT_NEAR(follower_->ElapsedPercentage(), 0.5f, 1e-3f);
  // Duration mode: the rest of the path now runs as if the whole took 1 s.
  follower_->ChangeSpeed(1.0f);
  // Half the path is left, which at 1 s for the whole takes 0.5 s, or five frames.
  Frames(5);
  EXPECT_NEAR(follower_->ElapsedPercentage(), 1.0f, 1e-3f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(follower_->IsPlaying());
  ExpectNear(walker_->Position(), {0, 0, 10});
}

TEST_F(FollowerTest, SpeedModeWithStartPositionInSeconds) {
  follower_->timeMode = paths::TimeMode::Speed;
  follower_->speed = 5.0f;  // 10 units: 2 s
  follower_->startSeconds = 1.0f;
  ASSERT_TRUE(follower_->StartMove());
  // Starting 1 s into a 2 s run puts the walker halfway at once, before any frame has run.
  EXPECT_NEAR(follower_->ElapsedPercentage(), 0.5f, 1e-3f);
  ExpectNear(walker_->Position(), {0, 0, 5}, 1e-2f);
  follower_->ChangeSpeed(10.0f);
  // The remaining 5 units at 10 units per second need 0.5 s.
  Frames(5);
  EXPECT_NEAR(follower_->ElapsedPercentage(), 1.0f, 1e-3f);
}

TEST_F(FollowerTest, StopAndMissingPath) {
  follower_->speed = 1.0f;
  ASSERT_TRUE(follower_->StartMove());
  Frames(2);
  follower_->Stop();
  const Vector3 at = walker_->Position();
  Frames(3);
  ExpectNear(walker_->Position(), at);
  EXPECT_FALSE(follower_->IsPlaying());
  EXPECT_FALSE(follower_->IsTweenPlaying());
  follower_->path = nullptr;
  EXPECT_FALSE(follower_->StartMove());
}

TEST_F(FollowerTest, DestroyedFollowerStopsItsTween) {
  ASSERT_TRUE(follower_->StartMove());
  Frames(1);
  engine::Component::Destroy(follower_);
  // The position is sampled a few frames after Destroy, so the check does not depend on the exact
  // moment the component goes away.
  Frames(3);
  const Vector3 at = walker_->Position();
  Frames(3);
  ExpectNear(walker_->Position(), at);
}

TEST(BezierPath, SegmentsThroughAnchors) {
  Node root("Exit");
  auto* bezier = root.AddComponent<paths::BezierPath>();
  // Two cubic segments share their middle anchor and use 2 * 3 + 1 = 7 points; the eighth child
  // completes no segment and must be ignored.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 0, 5}, Vector3{10, 0, 5}, Vector3{10, 0, 0},
                    Vector3{10, 0, -5}, Vector3{20, 0, -5}, Vector3{20, 0, 0}, Vector3{99, 9, 9}})
    root.CreateChild("c")->SetLocalPosition(p);
  EXPECT_EQ(bezier->SegmentCount(), 2u);
  ExpectNear(bezier->PointAt(0.5f), {10, 0, 0});
  // A quarter of the curve is the middle of the first segment, where the weights are 1, 3, 3, 1
  // over 8: x = (30 + 10) / 8 = 5 and z = (15 + 15) / 8 = 3.75.
  ExpectNear(bezier->PointAt(0.25f), {5, 0, 3.75f});
  const std::vector<Vector3> pts = bezier->Points(4);
  // Four steps for each of two segments plus the starting point make 9.
  ASSERT_EQ(pts.size(), 9u);
  ExpectNear(pts.back(), {20, 0, 0});
}

}  // namespace
