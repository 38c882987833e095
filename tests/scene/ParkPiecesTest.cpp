/*
 * Covers three independent pieces of the park scene: how many carriages a ride shows for its
 * seats, the points a walker follows towards a queue, and the place that a camera position stands
 * for. The first needs nodes from the fixture's scene, while the other two call static functions
 * with plain values.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Scene.h"
#include "scene/ScenePlace.h"
#include "scene/park/ParkCarView.h"
#include "scene/park/ScenePark.h"

namespace {

using engine::Vector3;
using scene_test::SceneFixture;

class ParkPiecesTest : public SceneFixture {};

TEST_F(ParkPiecesTest, CarriagesAreShownForTheSeats) {
  engine::Node* ride = harness.GetEngine().ActiveScene()->CreateRoot("Ride");
  auto* view = ride->AddComponent<Orvane::ParkCarView>();
  view->SeatPerBox = 2;
  for (int i = 0; i < 4; ++i) view->box.push_back(ride->CreateChild("Car" + std::to_string(i)));
  const auto shown = [&] {
    int n = 0;
    for (auto* b : view->box) n += b->ActiveSelf() ? 1 : 0;
    return n;
  };
  view->SeatUp(true, 0);
  EXPECT_EQ(shown(), 1) << "no seats still shows the first carriage";
  EXPECT_TRUE(view->box[0]->ActiveSelf());
  // Five seats at two per box need 2.5 boxes, rounded up to three.
  view->SeatUp(true, 5);
  EXPECT_EQ(shown(), 3);
  view->SeatUp(true, 2);
  EXPECT_EQ(shown(), 1) << "hiding seats switches the others off";
  view->SeatUp(true, 8);
  view->SeatUp(false, 1);
  EXPECT_EQ(shown(), 4) << "without hiding, carriages are only switched on";
  // 99 seats would ask for 50 carriages, so the count has to stop at the four that exist.
  view->SeatUp(true, 99);
  EXPECT_EQ(shown(), 4);
}

TEST_F(ParkPiecesTest, TheWalkIntoAQueueIsMadeOfUnitSteps) {
  const Vector3 from{1, 0, 2};
  EXPECT_EQ(Orvane::ScenePark::GetPointsBetweens(from, {2.5f, 0, 2}).size(), 1u)
      << "closer than two units: only the walker's own position";
  // 5.5 units away: whole units only, the end left to the queue path.
  const auto points = Orvane::ScenePark::GetPointsBetweens(from, {1, 0, 7.5f});
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.front(), from);
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(points[i - 1], points[i]), 1.0f, 1e-5f);
  // The points run z = 2, 3, 4, 5, 6. The last stays 1.5 units short of the target at 7.5, where
  // one more whole step would leave only half a unit.
  EXPECT_FLOAT_EQ(points.back().z, 6.0f);
  EXPECT_EQ(Orvane::ScenePark::GetPointsBetweens(from, from).size(), 1u);
}

TEST_F(ParkPiecesTest, TheCameraRigsSlotNamesThePlaceInView) {
  using Orvane::ScenePlace;
  EXPECT_EQ(ScenePlace::PlaceAt(0.0f), 103001);
  EXPECT_EQ(ScenePlace::PlaceAt(-173.0f), 101001);
  EXPECT_EQ(ScenePlace::PlaceAt(-323.0f), 101002);
  EXPECT_EQ(ScenePlace::PlaceAt(-335.0f), 101002);
  EXPECT_EQ(ScenePlace::PlaceAt(-482.8f), 101003);
  EXPECT_EQ(ScenePlace::PlaceAt(-627.6f), 101004);
  EXPECT_EQ(ScenePlace::PlaceAt(-775.4f), 101004);
  // Half way between the port and the first park, the nearer wins.
  EXPECT_EQ(ScenePlace::PlaceAt(-80.0f), 103001);
  // The middle between 0 and -173 is -86.5, so -80 still belongs to the port and -95 to the park.
  EXPECT_EQ(ScenePlace::PlaceAt(-95.0f), 101001);
  EXPECT_EQ(ScenePlace::CurrentPlaceID(), 103001) << "no rig: the port";
}

}  // namespace
