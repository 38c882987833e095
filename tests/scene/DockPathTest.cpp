/*
 * Checks the routes boats take to and from the piers of a dock, and the moves that follow them.
 * The fixture builds one dock with three piers and a path component that knows it, and the tests
 * ask that component for routes by dock index and berth number. Some tests compare the route
 * points and lengths directly; others start a move, run frames until its callback fires and
 * compare the boat's place with the ends of the same routes.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/Scene.h"
#include "game/KTGameCtr.h"
#include "scene/port/DockModelObj.h"
#include "scene/port/DockPath.h"
#include "scene/port/SceneDock.h"

namespace {

using engine::Vector3;
using scene_test::SceneFixture;

class DockPathTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::Scene& scene = *harness.GetEngine().ActiveScene();
    engine::Node* dockNode = scene.CreateRoot("Dock");
    dockNode->SetPosition({30, 0, 5});
    dock = dockNode->AddComponent<Orvane::SceneDock>();
    engine::Node* model = dockNode->CreateChild("l0");
    dock->modelObj = model->AddComponent<Orvane::DockModelObj>();
    for (int k = 0; k < 3; ++k) {
      engine::Node* pier = model->CreateChild("Pier" + std::to_string(k));
      // With the dock at z 5, the piers stand at about z 9.7, 19.12 and 28.54, all at x 30 and y
      // -1.
      pier->SetLocalPosition({0, -1, 4.7f + 9.41911f * static_cast<float>(k)});
      dock->modelObj->Parking.push_back(pier);
    }
    path = scene.CreateRoot("Boats")->AddComponent<Orvane::DockPath>();
    // The only dock in the list, so it is index 0 in the calls below.
    path->Init(ctr, {dock});
    boat = scene.CreateRoot("Boat");
  }

  Orvane::KTGameCtr ctr;
  Orvane::SceneDock* dock = nullptr;
  Orvane::DockPath* path = nullptr;
  engine::Node* boat = nullptr;
};

TEST_F(DockPathTest, BothSidesOfAPierMirrorEachOtherAcrossItsMiddle) {
  // Two berths share a pier, so berth / 2 is the pier's index: 2 and 3 lie on either side of
  // Parking[1], the even one towards smaller x.
  const Vector3 pier = dock->modelObj->Parking[1]->Position();
  for (auto [even, odd] :
       {std::pair{path->GetEnterPath(0, 2), path->GetEnterPath(0, 3)},
        std::pair{path->GetOutPath(0, 2), path->GetOutPath(0, 3)},
        std::pair{path->GetBigBoatEnterPath(0, 2), path->GetBigBoatEnterPath(0, 3)},
        std::pair{path->GetBigBoatOutPath(0, 2), path->GetBigBoatOutPath(0, 3)}}) {
    ASSERT_EQ(even.size(), odd.size());
    for (std::size_t i = 0; i < even.size(); ++i) {
      EXPECT_NEAR(even[i].x - pier.x, -(odd[i].x - pier.x), 1e-4f);
      EXPECT_LT(even[i].x, pier.x);
      EXPECT_FLOAT_EQ(even[i].z, odd[i].z);
      EXPECT_FLOAT_EQ(even[i].y, pier.y);
    }
  }
  // A normal boat ends ten units off the pier; a big one four units short of the pier's z.
  EXPECT_NEAR(path->GetEnterPath(0, 3).back().x, pier.x + 10.0f, 1e-4f);
  EXPECT_NEAR(path->GetBigBoatEnterPath(0, 2).back().z, pier.z - 4.0f, 1e-4f);
}

TEST_F(DockPathTest, TheSailInLengthIsTheSameAtEveryBerth) {
  EXPECT_NEAR(path->MaxDistance(), 132.5f, 1e-3f);
  for (int space = 0; space < 6; ++space) {
    EXPECT_NEAR(path->CurDistance(0, space, false), 132.5f, 1e-3f) << space;
    // A big boat's way in is 8.5 units shorter than a normal one's, again the same at each of the
    // six berths.
    EXPECT_NEAR(path->CurDistance(0, space, true), 124.0f, 1e-3f) << space;
  }
}

TEST_F(DockPathTest, ABoatSailsToItsBerthTurningItsBowToThePier) {
  bool berthed = false;
  path->StartMove(0, *boat, 20.0f, 1, false, [&] { berthed = true; });
  // Eighty frames of 0.1 s give the boat 8 seconds for its 132.5 units; the loop ends early once
  // the callback has run.
  for (int i = 0; i < 80 && !berthed; ++i) Frame(0.1f);
  ASSERT_TRUE(berthed);
  const Vector3 end = path->GetEnterPath(0, 1).back();
  EXPECT_NEAR(Vector3::Distance(boat->Position(), end), 0.0f, 1e-3f);
  EXPECT_NEAR(boat->EulerAngles().y, 90.0f, 0.5f);
}

TEST_F(DockPathTest, ANewMoveStopsTheOldOneAndStartsFromItsRoutesFirstPoint) {
  path->StartMove(0, *boat, 20.0f, 0, false, nullptr);
  Frame(1.0f);
  bool left = false;
  path->EndMove(0, *boat, 20.0f, 0, false, [&] { left = true; });
  // Checked before another frame runs: EndMove itself puts the boat on the first point of the way
  // out, wherever the broken-off move had brought it.
  EXPECT_NEAR(Vector3::Distance(boat->Position(), path->GetOutPath(0, 0).front()), 0.0f, 1e-3f);
  for (int i = 0; i < 100 && !left; ++i) Frame(0.1f);
  EXPECT_TRUE(left);
  EXPECT_NEAR(Vector3::Distance(boat->Position(), path->GetOutPath(0, 0).back()), 0.0f, 1e-3f);
}

TEST_F(DockPathTest, ASpacePastTheDocksPiersIsReportedAndRoutesFromTheOrigin) {
  // Three piers hold berths 0 to 5, so berth 6 would need a fourth pier. A dock index past the
  // list gives null in the same way, while the route still comes back with its three points.
  EXPECT_EQ(path->GetDeck(0, 6), nullptr);
  EXPECT_EQ(path->GetDeck(3, 0), nullptr);
  const auto route = path->GetEnterPath(0, 6);
  EXPECT_EQ(route.size(), 3u);
  EXPECT_TRUE(harness.Logs().Contains("no pier for space 6"));
}

}  // namespace
