#include <gtest/gtest.h>

#include <set>

#include "HarbourRun.h"
#include "core/ResourcesLoader.h"
#include "data/NumUtils.h"
#include "economy/OVDock.h"
#include "economy/OVPark.h"
#include "engine/paths/PathGraph.h"
#include "features/tutorial/NewHandCtr.h"
#include "scene/park/ParkGame.h"
#include "scene/port/DockPath.h"

namespace {

using content_test::HarbourFixture;
using content_test::HarbourSave;

class HarbourContractTest : public HarbourFixture {
 protected:
  void TutorialDone() {
    engine::Settings::Set(
        "channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false,"isNewHand":false}})"));
  }
};

TEST_F(HarbourContractTest, TenMinutesWithoutPurchasesPayTheFirstParksTicketsToThePlayer) {
  // A fresh save; the tutorial, which waits for the player's hand, is off.
  run_.SkipConsent();
  TutorialDone();
  ASSERT_TRUE(H().Boot("Boot"));
  ASSERT_TRUE(H().StepUntil([&] { return run_.PageOpen(); }, 5.0));
  game = run_.Game();
  Orvane::BigNumber docks, parks;
  engine::Connections paid;
  paid += game->portManager->Docks().front()->OnCreatGold.Add(
      [&](int, const Orvane::BigNumber& amount, const Orvane::CustomerPtr&) { docks.Add(amount); });
  paid += game->factoryManager->Parks().front()->OnCreatGold.Add(
      [&](const Orvane::BigNumber& amount) { parks.Add(amount); });
  Orvane::BigNumber start = game->Data().UserGameData().GetGold();
  Seconds(600.0);
  EXPECT_GT(parks.CompareTo(Orvane::BigNumber()), 0) << "the first park sold tickets";
  Orvane::BigNumber expected = start;
  expected.Add(docks);
  expected.Add(parks);
  EXPECT_EQ(game->Data().UserGameData().GetGold().CompareTo(expected), 0);
  // And the saved record says so once the store has been written.
  H().GetEngine().NotifyQuit();
  Orvane::PlayerprefsDataService::UpdateDataList();
  const auto saved = engine::Json::parse(*H().Store().Get("UserGameData0"));
  EXPECT_EQ(Orvane::NumUtils::Parse(saved["Gold"].get<std::string>()).CompareTo(expected), 0);
}

TEST_F(HarbourContractTest, DuringTheTutorialTheSceneHoldsThePortAndTheParksAndAsksForItsSteps) {
  run_.SkipConsent();
  ASSERT_TRUE(H().Boot("Boot"));
  ASSERT_TRUE(H().StepUntil([&] { return run_.PageOpen(); }, 5.0));
  game = run_.Game();
  Orvane::NewHandCtr* tutorial = Orvane::NewHandCtr::Of(*game);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_FALSE(tutorial->Model().IsNewHandCoomplete());
  Orvane::OVDock* dock = game->portManager->Docks().front();
  int boats = 0, tickets = 0;
  int waitingAtFirstTicket = 0;
  engine::Connections watching;
  watching += dock->StartCreatBoat.Add([&](const Orvane::BoatPtr&, int) { ++boats; });
  watching += dock->OnCreatGold.Add([&](int, const Orvane::BigNumber&, const Orvane::CustomerPtr&) {
    if (++tickets == 1) {
      const auto& waiting = tutorial->Model().WaittingID();
      waitingAtFirstTicket = waiting.empty() ? 0 : waiting.front().ID;
    }
  });
  ASSERT_TRUE(H().StepUntil([&] { return tickets > 0; }, 60.0));
  EXPECT_EQ(waitingAtFirstTicket, 1) << "the first paid ticket asks for step 1";
  EXPECT_FALSE(tutorial->Model().IsCurIDNewHand(1));
  // The first visitor in a park's queue finishes step 1, asks for step 2 and holds the parks.
  EXPECT_TRUE(H().StepUntil([&] { return game->factoryManager->GetisPause(); }, 60.0));
  EXPECT_TRUE(tutorial->Model().IsCurIDNewHand(1));
  EXPECT_EQ(tutorial->Model().WaittingID().front().ID, 2);
  Seconds(30.0);
  EXPECT_EQ(boats, 1) << "the first boat held the port";
  Orvane::ScenePark* park = Park(0);
  ASSERT_FALSE(park->queuePlatforms.empty());
  for (Orvane::NodeMovePlatform* walker : park->queuePlatforms)
    EXPECT_FALSE(walker->move->tween.IsPlaying()) << "the queue stands";
  EXPECT_TRUE(game->factoryManager->Parks().front()->riders.empty());
}

TEST_F(HarbourContractTest, EveryWayOfTheGraphLeadsOnAndEveryExitReachesTheEnd) {
  Start(HarbourSave::Full());
  auto graph = engine::paths::PathGraph::Current();
  ASSERT_NE(graph, nullptr);
  const int end = Root()->EndPoint;
  ASSERT_TRUE(graph->Has(end));
  // Numbers are dense from 0: renumbering the graph changed none of them.
  for (int n = 0; n < static_cast<int>(graph->NodeCount()); ++n) EXPECT_TRUE(graph->Has(n)) << n;
  const auto reaches = [&](int from, int to) { return graph->FindPath(from, to).Found(); };
  // Every dock's booth leads to the first park's entrance.
  const Orvane::SceneBoatView* boats = Boats();
  ASSERT_EQ(boats->dockNodes.size(), 3u);
  std::set<int> exits;
  for (const Orvane::OVNode& way : boats->dockNodes) {
    EXPECT_EQ(way.to, Park(0)->EnterGamePoint);
    EXPECT_TRUE(reaches(way.form, way.to)) << way.form;
    // The booth node is where the dock's queue ends, so a paying visitor walks on from there.
  }
  for (int p = 0; p < 4; ++p) {
    Orvane::ScenePark* view = Park(p);
    const int next = p + 1 < 4 ? Park(p + 1)->EnterGamePoint : -1;
    ASSERT_FALSE(view->nodes.empty());
    for (const Orvane::OVNode& pass : view->nodes) {
      EXPECT_EQ(pass.form, view->EnterGamePoint);
      if (next >= 0) {
        EXPECT_EQ(pass.to, next) << "passing the full park " << p;
      }
      EXPECT_TRUE(reaches(pass.form, pass.to));
      exits.insert(pass.to);
    }
    // Every stage's ways out start inside the park and lead to the next park's entrance.
    for (int stage = 0; stage < 4; ++stage) {
      engine::Node* holder = Orvane::ResourcesLoader::Load(
          "g" + std::to_string(stage), "Scene/" + std::to_string(view->GetID()), nullptr, false);
      ASSERT_NE(holder, nullptr);
      auto* stageGame = holder->GetComponent<Orvane::ParkGame>();
      ASSERT_GE(stageGame->outSpline.size(), 1u);
      for (Orvane::SplineAndNode& way : stageGame->outSpline) {
        if (next >= 0) {
          EXPECT_EQ(way.To, next) << "park " << p << " stage " << stage;
        }
        EXPECT_TRUE(reaches(way.From, way.To));
        EXPECT_FALSE(way.GetWayPoints().empty());
        exits.insert(way.To);
      }
      engine::Node::Destroy(holder);
    }
  }
  // Whichever park is the last one open, its visitors leave from its exits for the end.
  for (int exit : exits) EXPECT_TRUE(reaches(exit, end)) << "exit " << exit;
}

}  // namespace
