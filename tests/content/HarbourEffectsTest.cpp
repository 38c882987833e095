/*
 * Checks the floating numbers, coin bursts and mood bubbles that the page shows over the harbour.
 * A ticket sale or a raised scene event makes the effect lists on the page take an item into view,
 * and finished items go back to a pool for reuse. What is shown depends on the camera rig's
 * position, so the tests move the rig between the port and the last park and compare.
 */
#include <gtest/gtest.h>

#include "HarbourRun.h"
#include "core/ObjPool.h"
#include "data/NumUtils.h"
#include "economy/OVDock.h"
#include "engine/ui/Text.h"
#include "scene/SceneEvents.h"
#include "scene/ScenePlace.h"
#include "scene/effects/NumTween.h"
#include "scene/effects/NumTweens.h"
#include "scene/effects/RoleExpression.h"
#include "scene/effects/RoleExpressions.h"

namespace {

using content_test::HarbourFixture;
using content_test::HarbourSave;

class HarbourEffectsTest : public HarbourFixture {
 protected:
  void SetUp() override {
    HarbourSave save;
    // One long dock with fast boats and booths brings the first visitor and ticket within the 60
    // seconds the tests wait.
    save.dockLengths = {8};
    save.boatSpeedLevel = 30;
    save.boothLevel = 30;
    Start(save);
    // The page shows the first park once the tutorial is done; these look at the port.
    Find(Orvane::ScenePlace::kRigName)->SetPosition({0, 0, Orvane::ScenePlace::kPortSlot});
    // The lists hang under the main page, so they can be looked up only after Start has seen that
    // page open.
    numbers = Find("UIRoot/Page/KTPage/Maingame/BaseUI/Full/Numtweens")
                  ->GetComponent<Orvane::NumTweens>();
    bubbles = Find("UIRoot/Page/KTPage/Maingame/BaseUI/Full/RoleExpressions")
                  ->GetComponent<Orvane::RoleExpressions>();
    ASSERT_NE(numbers, nullptr);
    ASSERT_NE(bubbles, nullptr);
  }
  Orvane::NumTweens* numbers = nullptr;
  Orvane::RoleExpressions* bubbles = nullptr;
};

TEST_F(HarbourEffectsTest, ATicketPaidInViewRisesAsAGoldNumberOverItsPlaceWithACoinBurst) {
  std::string paid;
  // Each sale overwrites the text, so it belongs to the newest ticket, which is compared with the
  // last number in view.
  engine::Connection watching = game->portManager->Docks().front()->OnCreatGold.Add(
      [&](int, const Orvane::BigNumber& amount, const Orvane::CustomerPtr&) {
        paid = "+" + Orvane::NumUtils::SimpleToNormalValue(amount);
      });
  ASSERT_TRUE(H().StepUntil([&] { return !paid.empty(); }, 60.0));
  ASSERT_FALSE(numbers->m_inViewNum.empty());
  Orvane::NumTween* number = numbers->m_inViewNum.back();
  EXPECT_EQ(number->text->GetText(), paid);
  EXPECT_EQ(number->node().Parent(), &numbers->node());
  // The coins burst from the pool and go back to it once they have played.
  EXPECT_EQ(Orvane::ObjPool::IdleCount(Orvane::NumTween::kGoldEffect), 0u);
  Seconds(1.5);
  EXPECT_TRUE(number->Finish());
  // One more step gives the list a frame in which to pool the finished number. The pointer stays
  // usable because the number is switched off and kept, not destroyed.
  H().Step();
  EXPECT_TRUE(std::find(numbers->m_pooledNum.begin(), numbers->m_pooledNum.end(), number) !=
              numbers->m_pooledNum.end());
  EXPECT_FALSE(number->node().ActiveSelf());
  EXPECT_GE(Orvane::ObjPool::IdleCount(Orvane::NumTween::kGoldEffect), 1u);
}

TEST_F(HarbourEffectsTest, ATicketPaidOutOfViewShowsNeitherNumberNorCoins) {
  // The camera at the last park: the port is far out of sight.
  Find(Orvane::ScenePlace::kRigName)->SetPosition({0, 0, Orvane::ScenePlace::kParkSlots[3]});
  H().Step();
  // Raised directly, with no frame before the checks: the outcome is decided while the event is
  // being handled.
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::WaveNumbersEffectPlay>(engine::Vector3{0, 0, 10},
                                                                     std::string("5"), 103001);
  EXPECT_TRUE(numbers->m_inViewNum.empty());
  // The pool has no entry at all for the burst. This relies on the fixture's TearDown, which
  // empties the pool after each test.
  EXPECT_FALSE(Orvane::ObjPool::IsPoolContainsObj(Orvane::NumTween::kGoldEffect));
}

TEST_F(HarbourEffectsTest, AMoodShowsOverAFigureInViewForAFewSecondsAndNotOverOneOutOfIt) {
  ASSERT_TRUE(H().StepUntil([&] { return !Boats()->Platforms.empty(); }, 60.0));
  Orvane::SceneCustomer* figure = Boats()->Platforms.begin()->second->sceneCustomer;
  figure->expressionType = Orvane::SceneCustomer::RoleExpressionType::Laugh;
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::RoleExpressionsEffect>(figure);
  ASSERT_EQ(bubbles->Exist.size(), 1u);
  Orvane::RoleExpression* bubble = bubbles->Exist.front();
  EXPECT_EQ(bubble->customer, figure);
  // The two waits bracket the bubble's life: it still shows after 4 seconds and is over after 5.
  Seconds(4.0);
  EXPECT_FALSE(bubble->Finish());
  Seconds(1.0);
  EXPECT_TRUE(bubble->Finish());
  H().Step();
  EXPECT_TRUE(bubbles->Exist.empty());
  EXPECT_EQ(bubbles->UsablePool.size(), 1u);
  Find(Orvane::ScenePlace::kRigName)->SetPosition({0, 0, Orvane::ScenePlace::kParkSlots[3]});
  H().Step();
  // The same figure and the same event as before; with the camera at the last park, no bubble
  // comes out of the pool.
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::RoleExpressionsEffect>(figure);
  EXPECT_TRUE(bubbles->Exist.empty());
}

}  // namespace
