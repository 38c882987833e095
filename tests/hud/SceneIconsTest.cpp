/*
 * Exercises what floats over the scene: the upgrade icons above docks and parks, the flying reward
 * prop and the burst where the scene is tapped. Tests move the camera with Visit(), change gold or
 * raise an ad event, run a few frames, and then read node visibility by path. Icons depend on the
 * camera, the player's gold and the tutorial together, so most tests fix two of these and vary the
 * third. Window openings are caught by StubWindow, which records the argument it was opened with.
 */
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "WindowStub.h"
#include "config/OVGameConfig.h"
#include "core/EventCenter.h"
#include "core/ui/UIManager.h"
#include "economy/OVAd.h"
#include "economy/OVDock.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/widgets/FeatureDoor.h"
#include "scene/effects/FlutterPropEffect.h"
#include "scene/icons/SceneUpIcon.h"

namespace {

using Orvane::OVGameConfig;

// Place numbers as GoVisitPark() counts them, with the port first; kDock and kPark are
// configuration ids, which the windows receive.
constexpr int kPort = 1;
constexpr int kFirstPark = 2;
constexpr int kDock = OVGameConfig::DefaultDockID[0];
constexpr int kPark = OVGameConfig::DefaultParkID[0];

class SceneIconsTest : public hud_test::PageTest {
 protected:
  // Finds the component through the page's node, so Start() must have succeeded before this is
  // called.
  Orvane::SceneUpIcon& Icons() {
    return *run_.harness.Find(PagePath("Popup/SceneUpIcon"))->GetComponent<Orvane::SceneUpIcon>();
  }
  Orvane::FlutterPropEffect& Prop() {
    return *run_.harness.Find(PagePath("BaseUI/FlutterPropEffect"))
                ->GetComponent<Orvane::FlutterPropEffect>();
  }
  void Visit(int place) {
    game_->factoryManager->GoVisitPark(place);
    // The icons follow the camera frame by frame, so they need frames after the jump before their
    // visibility means anything.
    run_.harness.Step(2);
  }
  bool DotShown(const char* item) {
    // The red dot is the inner Icon node; the tappable part is its sibling Button, which can show
    // without the dot.
    return Shown("Popup/SceneUpIcon/" + std::string(item) + "/UpIcon/Icon/Icon");
  }
};

TEST_F(SceneIconsTest,
       TheIconOverAPlaceShowsWhileItIsOnScreenWithARedDotWhileAnUpgradeIsAffordable) {
  Start(true);
  Visit(kPort);
  SetGold(0);
  run_.harness.Step(2);
  // At the port the dock's icon is there, its button can be tapped, nothing is affordable.
  EXPECT_TRUE(Shown("Popup/SceneUpIcon/Dock1"));
  EXPECT_TRUE(Shown("Popup/SceneUpIcon/Dock1/UpIcon/Icon/Button"));
  EXPECT_FALSE(DotShown("Dock1"));
  // The first park lies far off screen from here, and docks not yet opened have no icon.
  EXPECT_FALSE(Shown("Popup/SceneUpIcon/Park1"));
  EXPECT_FALSE(Shown("Popup/SceneUpIcon/Dock2"));

  // With gold the booth speed can be bought: the quote says so, and the dot shows.
  SetGold(1000000);
  run_.harness.Step(1);
  // Asks the shop itself first, so that the dot is compared with a real quote and not with a guess
  // that this much gold is enough.
  ASSERT_TRUE(game_->Game()
                  .Shop()
                  .QuoteDock(kDock, OVGameConfig::UpgradePointType::dockBoothSpeedLevel)
                  .Affordable());
  EXPECT_TRUE(DotShown("Dock1"));
  SetGold(0);
  run_.harness.Step(1);
  EXPECT_FALSE(DotShown("Dock1"));

  // At the park the park's icon shows and the dock's, now off screen, goes.
  Visit(kFirstPark);
  EXPECT_TRUE(Shown("Popup/SceneUpIcon/Park1"));
  EXPECT_FALSE(Shown("Popup/SceneUpIcon/Dock1"));
  SetGold(1000000);
  run_.harness.Step(1);
  EXPECT_TRUE(DotShown("Park1"));
}

TEST_F(SceneIconsTest, ADockOpenedInPlayGetsItsIcon) {
  Start(true);
  Visit(kPort);
  ASSERT_FALSE(Shown("Popup/SceneUpIcon/Dock2"));
  Orvane::PurchaseEffect effect = Orvane::PurchaseEffect::None;
  // Not every port level opens a dock, so levels are bought until one reports DockOpened. The
  // limit of 200 keeps a configuration without such a level from looping for ever.
  for (int i = 0; i < 200 && effect != Orvane::PurchaseEffect::DockOpened; ++i) {
    // Refilled on each pass so that rising prices do not stop the loop; the amount stays below the
    // largest 32-bit int, 2147483647.
    SetGold(2000000000);
    const auto outcome =
        game_->Game().Shop().TryPort(OVGameConfig::UpgradePointType::portDockLevel);
    ASSERT_TRUE(outcome.Bought()) << Orvane::PurchaseRefusalName(outcome.refusal);
    effect = outcome.effect;
  }
  ASSERT_EQ(effect, Orvane::PurchaseEffect::DockOpened);
  // The icon is not expected in the same frame as the purchase, so it has up to three seconds to
  // appear.
  ASSERT_TRUE(run_.harness.StepUntil([&] { return Shown("Popup/SceneUpIcon/Dock2"); }, 3.0));
  hud_test::StubWindow::Register(Orvane::DocksIconItem::kWindow);
  ASSERT_TRUE(Click("Popup/SceneUpIcon/Dock2/UpIcon/Icon/Button"));
  run_.harness.Step(1);
  ASSERT_EQ(hud_test::StubWindow::opened.size(), 1u);
  // The window must receive the second dock's id, which shows that the new icon is tied to its own
  // dock and not to the first.
  EXPECT_EQ(hud_test::StubWindow::opened[0].ToInt(), OVGameConfig::DefaultDockID[1]);
}

TEST_F(SceneIconsTest, DuringTheTutorialTheIconsCannotBeTappedAndShowNoRedDot) {
  Start(false);
  Visit(kPort);
  // Plenty of gold, so a missing dot is due to the tutorial and not to the price.
  SetGold(1000000);
  run_.harness.Step(2);
  EXPECT_FALSE(Icons().IsOpen);
  EXPECT_TRUE(Shown("Popup/SceneUpIcon/Dock1"));
  EXPECT_FALSE(Shown("Popup/SceneUpIcon/Dock1/UpIcon/Icon/Button"));
  EXPECT_FALSE(DotShown("Dock1"));
}

TEST_F(SceneIconsTest, TappingAnIconOpensItsPlacesWindowByName) {
  Start(true);
  hud_test::StubWindow::Register(Orvane::DocksIconItem::kWindow);
  Visit(kPort);
  ASSERT_TRUE(Click("Popup/SceneUpIcon/Dock1/UpIcon/Icon/Button"));
  run_.harness.Step(1);
  ASSERT_EQ(hud_test::StubWindow::opened.size(), 1u);
  EXPECT_EQ(hud_test::StubWindow::opened[0].ToInt(), kDock);

  hud_test::StubWindow::Register(Orvane::ParksIconItem::kWindow);
  Visit(kFirstPark);
  ASSERT_TRUE(Click("Popup/SceneUpIcon/Park1/UpIcon/Icon/Button"));
  run_.harness.Step(1);
  // One entry again although the dock's window was opened before: registering the stub starts its
  // record afresh.
  ASSERT_EQ(hud_test::StubWindow::opened.size(), 1u);
  EXPECT_EQ(hud_test::StubWindow::opened[0].ToInt(), kPark);
}

TEST_F(SceneIconsTest, AWindowMissingFromTheBuildIsReportedToThePlayerAndTheLog) {
  Start(true);
  Visit(kFirstPark);
  // The way every icon opens its window: a window without content says so instead of failing.
  Orvane::FeatureDoor::OpenWindow("UpgradeMissingView", engine::Value{});
  run_.harness.Step(1);
  // The log names the window, while the player sees the common message window, checked next.
  EXPECT_TRUE(
      run_.harness.Logs().Contains("the window UpgradeMissingView is not in this build yet"));
  Orvane::UIPanel* message = Orvane::UIManager::Instance().GetUI("Common/MsgWindow");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->IsOpen());
}

TEST_F(SceneIconsTest, AnAnchorIsOnScreenUpToFortyPixelsOffItsEdgeAndNeverBehindTheCamera) {
  Start(true);
  Visit(kPort);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  engine::Node probe("Probe");
  const float midY = static_cast<float>(engine::input::Screen::Height()) * 0.5f;
  const float width = static_cast<float>(engine::input::Screen::Width());
  struct Case {
    float x;
    bool shown;
  };
  // The margin is 40 pixels beyond either side: -30 and width + 39 still count as on screen, -41
  // and width + 41 do not. The height stays at the middle, so x alone decides.
  for (const Case c : {Case{-30.0f, true}, Case{-41.0f, false}, Case{width + 39.0f, true},
                       Case{width + 41.0f, false}, Case{width * 0.5f, true}}) {
    probe.SetPosition(camera->ScreenToWorldPoint({c.x, midY, 100.0f}));
    EXPECT_EQ(Orvane::SceneUpIcon::SensorShowHideState(probe), c.shown) << c.x;
  }
  // The point straight behind the camera projects onto the middle of the screen, mirrored.
  const engine::Vector3 ahead = camera->ScreenToWorldPoint({width * 0.5f, midY, 100.0f});
  const engine::Vector3 eye = camera->node().Position();
  // Mirrors the point through the camera: with the eye at 0 and the point at 100 along the view,
  // the probe lands at -100. Its projection is still mid-screen, so only a depth test can reject
  // it.
  probe.SetPosition(eye - (ahead - eye));
  EXPECT_FALSE(Orvane::SceneUpIcon::SensorShowHideState(probe));
}

TEST_F(SceneIconsTest, TheBoothsProgressBarFollowsTheTicketTimeAndDropsBackAtOnce) {
  Start(true);
  Visit(kPort);
  Orvane::OVDock* dock = game_->portManager->GetDock(kDock);
  ASSERT_NE(dock, nullptr);
  // The first icon is assumed to be the first dock's; the assertion below stops the test if that
  // order changes.
  Orvane::DocksIconItem* item = Icons().docksIconItems.front().get();
  ASSERT_EQ(item->DockID, kDock);
  // The ticket time starts when a visitor is served, so the moment is waited for rather than
  // assumed.
  ASSERT_TRUE(run_.harness.StepUntil([&] { return dock->GetTicketTime() > 0.0f; }, 10.0));
  run_.harness.StepSeconds(0.2);
  EXPECT_TRUE(Shown("Popup/SceneUpIcon/Dock1/Slider/Parent"));
  EXPECT_GT(item->SliderValue->FillAmount(), 0.0f);
  ASSERT_TRUE(run_.harness.StepUntil([&] { return dock->GetTicketTime() == 0.0f; }, 20.0));
  // StepUntil() stops in the very frame the ticket time reaches 0, so the bar must be empty in
  // that frame, with no easing back.
  EXPECT_EQ(item->SliderValue->FillAmount(), 0.0f);
  EXPECT_FALSE(Shown("Popup/SceneUpIcon/Dock1/Slider/Parent"));
}

// The prop's gold: the table's reward for the player's level, times the prop's factor.
Orvane::BigNumber Reward(int level, int factor) {
  const auto& rewards = OVGameConfig::GetOVManagerConfig().GoldReward;
  // Levels past the end of the table use its last entry, so the fixture's high level cannot read
  // out of range.
  Orvane::BigNumber amount = Orvane::NumUtils::Parse(rewards[static_cast<std::size_t>(
      std::min<int>(level, static_cast<int>(rewards.size()) - 1))]);
  // The factor adds half the base reward per step and counts up to 5: factor 2 pays double, and 5
  // or more pays 3.5 times.
  amount.Multiple(static_cast<float>(std::min(factor, 5)) * 0.5f + 1.0f);
  return amount;
}

TEST_F(SceneIconsTest, TheRewardPropTappedPaysItsGoldOnceAndBursts) {
  Start(true);
  Orvane::OVAd& ad = *Orvane::KTGameCtr::OVad;
  // Set before the event, since the prop's gold depends on it; the value passed to Invoke() is the
  // prop's time in seconds.
  ad.Flutter_mul = 2;
  SetGold(0);
  ad.FlutterPropEffect.Invoke(20);
  run_.harness.Step(2);
  ASSERT_TRUE(Shown("BaseUI/FlutterPropEffect/Prop"));
  const Orvane::BigNumber expected = Reward(Player().Level, 2);
  // The label and every later reading agree: the factor never multiplies the table in place.
  EXPECT_EQ(TextOf("BaseUI/FlutterPropEffect/Prop/Plate/GoldText"),
            Orvane::NumUtils::SimpleToNormalValue(expected));
  EXPECT_EQ(Prop().big().CompareTo(expected), 0);
  EXPECT_EQ(Prop().big().CompareTo(expected), 0);

  // It comes in from above the screen. No ticket income meanwhile, so the gold is the prop's.
  run_.harness.StepSeconds(3.0);
  game_->portManager->Pause();
  game_->factoryManager->Pause();
  // Cleared again after pausing, because tickets may have paid during the three seconds of flight.
  SetGold(0);
  ASSERT_TRUE(Click("BaseUI/FlutterPropEffect/Prop/Balloon"));
  // The prop leaves a while after the tap, and the payment is compared once it has gone.
  ASSERT_TRUE(
      run_.harness.StepUntil([&] { return !Shown("BaseUI/FlutterPropEffect/Prop"); }, 10.0));
  EXPECT_EQ(Player().GetGold().CompareTo(expected), 0);
  EXPECT_TRUE(Shown("Popup/GetGoldBigEffect/GoldEffect"));
  // The factor and the showing flag are back at rest, so this reward does not carry over into the
  // next prop.
  EXPECT_EQ(ad.Flutter_mul, 0);
  EXPECT_FALSE(ad.ISShowFlutter);
  // Nothing left to tap, and nothing more is paid.
  EXPECT_FALSE(Click("BaseUI/FlutterPropEffect/Prop/Balloon"));
  run_.harness.StepSeconds(1.0);
  EXPECT_EQ(Player().GetGold().CompareTo(expected), 0);
  // The burst ends by itself.
  run_.harness.StepSeconds(3.0);
  EXPECT_FALSE(Shown("Popup/GetGoldBigEffect/GoldEffect"));
}

TEST_F(SceneIconsTest, TheRewardPropLeavesByItselfAfterItsTime) {
  Start(true);
  Orvane::KTGameCtr::OVad->FlutterPropEffect.Invoke(3);
  run_.harness.Step(2);
  ASSERT_TRUE(Shown("BaseUI/FlutterPropEffect/Prop"));
  // Still up at about 2.5 of its 3 seconds; the further 0.6 takes it past the end, to about 3.1.
  run_.harness.StepSeconds(2.5);
  EXPECT_TRUE(Shown("BaseUI/FlutterPropEffect/Prop"));
  run_.harness.StepSeconds(0.6);
  EXPECT_FALSE(Shown("BaseUI/FlutterPropEffect/Prop"));
}

TEST_F(SceneIconsTest, ATapOnTheSceneBurstsWhereItWasTapped) {
  Start(true);
  run_.harness.Click({300.0f, 700.0f});
  run_.harness.Step(1);
  EXPECT_TRUE(Shown("Popup/ClickEffect/SceneClickEffect"));
  // The effect's centre is compared in screen pixels, with two pixels allowed for the conversion
  // between screen and interface positions.
  const auto at = run_.harness.CenterOf(PagePath("Popup/ClickEffect/SceneClickEffect"));
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->x, 300.0f, 2.0f);
  EXPECT_NEAR(at->y, 700.0f, 2.0f);
  run_.harness.StepSeconds(1.0);
  EXPECT_FALSE(Shown("Popup/ClickEffect/SceneClickEffect"));
}

}  // namespace
