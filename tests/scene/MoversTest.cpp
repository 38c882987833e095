/*
 * Checks the two movers that carry a visitor's figure: the walker that follows the path graph and
 * the climber that follows a waypoint curve. Each test takes a mover from its pool, starts it on a
 * visitor, then feeds it the visitor's time through OnUpdateTime or lets game time pass with
 * Frame. The mover's tween moves the node while the visitor's clock says how far it ought to be,
 * so the tests compare the two and look at stopping, catching up and time scale. Visitor times are
 * in milliseconds, the movers' own durations in seconds.
 */
#include <cmath>

#include "SceneFixture.h"
#include "engine/paths/WaypointPath.h"
#include "engine/scene/Scene.h"

namespace {

using Orvane::CustomerManager;
using Orvane::SceneCustomer;
using scene_test::SceneFixture;

class MoversTest : public SceneFixture {
 protected:
  // The path component sits on the parent and its two children are the waypoints, so the line runs
  // along z from 0 to the given length. Tests turn a share of the path straight into a z value.
  engine::paths::WaypointPath* Line(float length) {
    engine::Node* n = harness.GetEngine().ActiveScene()->CreateRoot("Line");
    auto* path = n->AddComponent<engine::paths::WaypointPath>();
    n->CreateChild("A")->SetLocalPosition({0, 0, 0});
    n->CreateChild("B")->SetLocalPosition({0, 0, length});
    return path;
  }
};

TEST_F(MoversTest, AnOldWalkerLettingGoLeavesTheNewMoversBindingAlone) {
  // As at the foot of a park's tower: the climber binds the visitor first, then the walker that
  // brought the visitor goes back to its pool.
  auto visitor = Visitor(0.0f, 1000.0f);
  auto* walker = CustomerManager::nodeMovePool->GetPlatForm();
  walker->StartMove(0, 1, 1.0f, nullptr, visitor, 0.0f);
  auto* climber = CustomerManager::curvyMovePool->GetPlatForm();
  climber->SetSceneCustomer(Figure());
  climber->StartMove(Line(10.0f), visitor, nullptr);
  // The walker started first but the climber has since taken over the visitor's tick, so this
  // return to the pool must not clear a binding that now belongs to another mover.
  walker->Reset();
  ASSERT_TRUE(climber->IsBoundTo(*visitor));
  EXPECT_FALSE(walker->IsBoundTo(*visitor));
  visitor->CurTime = 500.0f;
  visitor->UpdateTick(1.0f);
  // The tick is sent through the visitor, which proves that the climber is still listening. 500 of
  // 1000 is a share of 0.5, and the expected percent lies 0.1 beyond it.
  EXPECT_NEAR(climber->move->percent, 0.6f, 1e-4f);
  // And the climber letting go clears its own binding.
  climber->Reset();
  EXPECT_FALSE(static_cast<bool>(visitor->OnTick));
}

TEST_F(MoversTest, AStepOfNoLengthDoesNotDivideByZero) {
  // A visitor fresh off a boat has no times yet (0 of 0).
  auto visitor = Visitor(1.0f, 0.0f);
  auto* walker = CustomerManager::nodeMovePool->GetPlatForm();
  walker->SetSceneCustomer(Figure());
  // This visitor stands at 1 of 0 and the climber's at 0 of 0, so both a non-zero and a zero
  // numerator meet a zero length.
  walker->StartMove(0, 1, 1.0f, nullptr, visitor, 0.0f);
  auto* climber = CustomerManager::curvyMovePool->GetPlatForm();
  auto other = Visitor(0.0f, 0.0f);
  climber->StartMove(Line(10.0f), other, nullptr);
  for (int i = 0; i < 5; ++i) {
    walker->OnUpdateTime(visitor->CurTimeSec(), visitor->MaxTimeSec(), visitor->speedMul);
    climber->OnUpdateTime(0.0f, 0.0f, 1.0f);
    Frame(0.1f);
  }
  EXPECT_TRUE(std::isfinite(walker->move->tween.TimeScale()));
  EXPECT_TRUE(std::isfinite(climber->move->GetTween().TimeScale()));
  // An infinite or NaN time scale would spread into the node's position on the next frame, so the
  // position is checked as well as the tween.
  const engine::Vector3 p = walker->GetNode()->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
}

TEST_F(MoversTest, AWalkerAheadOfItsVisitorStandsOnTheSecondTickAndWalksOnWhenBehind) {
  auto visitor = Visitor(0.0f, 2000.0f);
  SceneCustomer* figure = Figure();
  auto* walker = CustomerManager::nodeMovePool->GetPlatForm();
  walker->SetSceneCustomer(figure);
  walker->StartMove(0, 1, 2.0f, nullptr, visitor, 0.0f);
  Frame(1.0f);  // the figure is half way; its visitor has not moved
  // The visitor is at 0.2 of 2 seconds, a tenth of the way, while the figure is at half. One such
  // tick is tolerated, and the second in a row makes it stand.
  walker->OnUpdateTime(0.2f, 2.0f, 1.0f);
  EXPECT_TRUE(walker->isMove) << "the first tick ahead keeps it walking";
  walker->OnUpdateTime(0.2f, 2.0f, 1.0f);
  EXPECT_FALSE(walker->isMove);
  EXPECT_EQ(figure->moveType, SceneCustomer::RoleMoveType::QueueUp);
  const float stood = walker->GetNode()->Position().x;
  Frame(0.5f);
  EXPECT_FLOAT_EQ(walker->GetNode()->Position().x, stood);
  // 1.8 of 2 seconds puts the visitor at 90 percent, past the figure at about half way, so the
  // walk resumes at once without a second tick.
  walker->OnUpdateTime(1.8f, 2.0f, 1.0f);
  EXPECT_TRUE(walker->isMove);
  EXPECT_EQ(figure->moveType, SceneCustomer::RoleMoveType::Move);
  Frame(0.1f);
  EXPECT_GT(walker->GetNode()->Position().x, stood);
}

TEST_F(MoversTest, ACurveMoverAheadStopsOnTheFirstTick) {
  auto visitor = Visitor(0.0f, 2000.0f);
  auto* climber = CustomerManager::curvyMovePool->GetPlatForm();
  climber->SetSceneCustomer(Figure());
  climber->StartMove(Line(10.0f), visitor, nullptr);
  Frame(1.0f);
  // The same lead as in the walker's test, half way against a tenth, but the curve mover has no
  // tick of grace and its tween stops too.
  climber->OnUpdateTime(0.2f, 2.0f, 1.0f);
  EXPECT_FALSE(climber->isMove);
  EXPECT_FALSE(climber->move->IsPlaying());
}

TEST_F(MoversTest, DoublingTheSpeedMultiplierDoublesTheWalksTimeScale) {
  auto visitor = Visitor(0.0f, 4000.0f);
  auto* walker = CustomerManager::nodeMovePool->GetPlatForm();
  walker->StartMove(0, 1, 4.0f, nullptr, visitor, 0.0f);
  // No frame runs between the three updates, so the walker stays at its start and a change in time
  // scale can come from the arguments alone.
  walker->OnUpdateTime(0.5f, 4.0f, 1.0f);
  const float single = walker->move->tween.TimeScale();
  walker->OnUpdateTime(0.5f, 4.0f, 2.0f);
  EXPECT_FLOAT_EQ(walker->move->tween.TimeScale(), 2.0f * single);
  // The simulation's step growing longer slows the walk in proportion.
  walker->OnUpdateTime(0.5f, 8.0f, 1.0f);
  EXPECT_FLOAT_EQ(walker->move->tween.TimeScale(), 0.5f * single);
}

TEST_F(MoversTest, PoolsNameTheirMoversInOrderAndReuseReturnedOnes) {
  auto* first = CustomerManager::curvyMovePool->GetPlatForm();
  auto* second = CustomerManager::curvyMovePool->GetPlatForm();
  EXPECT_EQ(first->node().Name(), "CurveMovePlatform0");
  EXPECT_EQ(second->node().Name(), "CurveMovePlatform1");
  EXPECT_EQ(first->node().Parent(), CustomerManager::Root());
  first->Reset();
  first->Reset();  // a second return must not hand it out twice
  EXPECT_EQ(CustomerManager::curvyMovePool->GetPlatForm(), first);
  // Had the double return queued the first mover twice, this call would hand it out again. A new
  // mover is made instead, so four requests create three movers and the number in the name follows
  // creation.
  EXPECT_EQ(CustomerManager::curvyMovePool->GetPlatForm()->node().Name(), "CurveMovePlatform2");
  EXPECT_EQ(CustomerManager::curvyMovePool->Created(), 3);
}

TEST_F(MoversTest, AWalkThroughTheGraphEndsAtItsTargetAndCallsItsCompletion) {
  auto visitor = Visitor(0.0f, 1000.0f);
  auto* walker = CustomerManager::nodeMovePool->GetPlatForm();
  bool done = false;
  walker->StartMove(
      0, 1, 1.0f, [&] { done = true; }, visitor, 0.0f);
  EXPECT_EQ(walker->node.form, 0);
  EXPECT_EQ(walker->node.to, 1);
  // Twelve frames of 0.1 make 1.2 seconds for a walk of 1 second, which leaves room for rounding
  // in the summed steps.
  for (int i = 0; i < 12; ++i) Frame(0.1f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(walker->GetNode()->Position().x, 10.0f, 1e-3f);
}

TEST_F(MoversTest, TheCurveMoverStartsWhereItsVisitorIsAndCompletesAtThePathsEnd) {
  // A visitor stepping off at the third pier starts part way along the dock's queue.
  auto visitor = Visitor(2500.0f, 10000.0f);
  auto* climber = CustomerManager::curvyMovePool->GetPlatForm();
  bool done = false;
  climber->StartMove(Line(20.0f), visitor, [&] { done = true; });
  // 2500 of 10000 is a quarter, and a quarter of 20 units is z = 5. The remaining 7.5 seconds fit
  // in the 8 seconds of frames below.
  EXPECT_NEAR(climber->node().Position().z, 5.0f, 0.05f);
  for (int i = 0; i < 80; ++i) Frame(0.1f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(climber->node().Position().z, 20.0f, 1e-3f);
}

}  // namespace
