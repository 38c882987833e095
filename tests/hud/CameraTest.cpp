#include <gtest/gtest.h>

#include <vector>

#include "PageFixture.h"
#include "core/EventCenter.h"
#include "economy/OVParkManager.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Vector2;
using Receiver = Orvane::KTInputReceiver;

constexpr float kStep = 100.0f * 0.02f;  // rig units per drag frame at 0.02 s frames

class CameraTest : public hud_test::PageTest {
 protected:
  // Presses at the centre and moves `frames` times by `dx` pixels, one move per frame; the
  // rig's z after each frame.
  std::vector<float> DragFrames(float dx, int frames, Vector2 from) {
    std::vector<float> z;
    run_.harness.Press(from);
    Vector2 at = from;
    for (int i = 0; i < frames; ++i) {
      at.x += dx;
      run_.harness.MoveTo(at);
      z.push_back(RigZ());
    }
    last_ = at;
    return z;
  }
  // Lets go after a last movement of `dx` pixels within the release frame.
  void ReleaseWith(float dx) { run_.harness.Release({last_.x + dx, last_.y}); }

  Vector2 last_{};
};

TEST_F(CameraTest, ADragMovesTheRigAHundredUnitsASecondFrameByFrame) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  ASSERT_FLOAT_EQ(RigZ(), Receiver::Mul[1]);
  const std::vector<float> away = DragFrames(-30.0f, 6, Centre());
  for (std::size_t i = 0; i < away.size(); ++i) {
    EXPECT_NEAR(away[i], -kStep * static_cast<float>(i + 1), 1e-3f) << i;
  }
  // A finger that nearly stands still (under 2 pixels a frame) does not move it.
  const float held = RigZ();
  run_.harness.MoveTo({last_.x - 1.0f, last_.y});
  EXPECT_FLOAT_EQ(RigZ(), held);
  // Back towards the port, the same speed the other way.
  run_.harness.MoveTo({last_.x + 29.0f, last_.y});
  EXPECT_NEAR(RigZ(), held + kStep, 1e-3f);
}

TEST_F(CameraTest, AtThePortADragTowardsThePortDoesNotMove) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  for (float z : DragFrames(30.0f, 5, Centre())) EXPECT_FLOAT_EQ(z, Receiver::Mul[1]);
}

TEST_F(CameraTest, ADragStopsAtTheLastReachablePlaceAndStillComesBack) {
  Start(true);
  ASSERT_EQ(Receiver().Max, 2);
  ASSERT_FLOAT_EQ(RigZ(), Receiver::Mul[2]);
  for (float z : DragFrames(-40.0f, 10, {900.0f, 960.0f})) EXPECT_FLOAT_EQ(z, Receiver::Mul[2]);
  ReleaseWith(0.0f);
  // Pulled back from the end it moves again at once.
  const std::vector<float> back = DragFrames(40.0f, 3, {100.0f, 960.0f});
  EXPECT_NEAR(back.back(), Receiver::Mul[2] + 3 * kStep, 1e-3f);
}

TEST_F(CameraTest, AFastDragPastTheLastPlaceIsHeldThere) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  // Far longer than the way to the first park: the rig ends at it, not beyond.
  std::vector<float> z = DragFrames(-12.0f, 100, {1060.0f, 960.0f});
  EXPECT_FLOAT_EQ(z.back(), Receiver::Mul[2]);
  for (float v : z) EXPECT_GE(v, Receiver::Mul[2]);
  // A slow release there: back to the port, where the drag began.
  ReleaseWith(0.0f);
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
  EXPECT_FLOAT_EQ(RigZ(), Receiver::Mul[1]);
  z = DragFrames(-12.0f, 2, {1060.0f, 960.0f});
  EXPECT_NEAR(z.back(), Receiver::Mul[1] - 2 * kStep, 1e-3f);
}

TEST_F(CameraTest, AFlickSwitchesPlaceAtASpeedSetByTheLastMovement) {
  struct Case {
    float lastDx;
    float unitsPerSecond;
  };
  Start(true);
  for (const Case c : {Case{-25.0f, 200.0f}, Case{-150.0f, 300.0f}}) {
    SCOPED_TRACE(c.lastDx);
    game_->factoryManager->GoVisitPark(1);
    std::vector<int> switched, arrived;
    auto s = Receiver().SwitchFactory.Add([&](int i) { switched.push_back(i); });
    auto a = Receiver().FinishSwitchFactory.Add([&](int i) { arrived.push_back(i); });
    DragFrames(-12.0f, 2, Centre());
    ReleaseWith(c.lastDx);
    EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
    EXPECT_EQ(switched, std::vector<int>{2});
    std::vector<float> z{RigZ()};
    for (int i = 0; i < 4; ++i) {
      run_.harness.Step();
      z.push_back(RigZ());
    }
    for (std::size_t i = 1; i < z.size(); ++i) {
      EXPECT_NEAR(z[i - 1] - z[i], c.unitsPerSecond * 0.02f, 0.01f) << i;
    }
    ASSERT_TRUE(run_.harness.StepUntil([&] { return !arrived.empty(); }, 2.0));
    EXPECT_EQ(arrived, std::vector<int>{2});
    EXPECT_FLOAT_EQ(RigZ(), Receiver::Mul[2]);
  }
}

TEST_F(CameraTest, AButtonReleasedJustAfterAFastMoveStillFlicksButNotAfterAPause) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  // The mouse goes up two frames after its last, fast movement.
  DragFrames(-30.0f, 3, Centre());
  run_.harness.Step();
  ReleaseWith(0.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
  // A finger that stopped for a moment before letting go is a slow release.
  DragFrames(30.0f, 3, Centre());
  run_.harness.StepSeconds(0.12);
  ReleaseWith(0.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
}

TEST_F(CameraTest, AFlickBeyondTheLastPlaceSpringsBackAtAHundredAndTwentyFive) {
  Start(true);
  // Pulled a little towards the port, then flicked away from it: there is no place beyond.
  DragFrames(12.0f, 5, Centre());
  ASSERT_NEAR(RigZ(), Receiver::Mul[2] + 5 * kStep, 1e-3f);
  ReleaseWith(-60.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
  float before = RigZ();
  for (int i = 0; i < 3; ++i) {
    run_.harness.Step();
    EXPECT_NEAR(before - RigZ(), 125.0f * 0.02f, 0.01f) << i;
    before = RigZ();
  }
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
  EXPECT_FLOAT_EQ(RigZ(), Receiver::Mul[2]);
}

TEST_F(CameraTest, ASlowReleaseSwitchesOnlyPastTheVerticalTravel) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  const float dis = static_cast<float>(Receiver().DisSlide);
  ASSERT_EQ(Receiver().DisSlide, 1920 / 5);
  // The travel counts from where the drag began (past the drag threshold).
  auto slowUp = [&](float travel) {
    run_.harness.Press({540.0f, 1500.0f});
    run_.harness.MoveTo({540.0f, 1488.0f});
    run_.harness.MoveTo({540.0f, 1488.0f - travel / 2.0f});
    run_.harness.MoveTo({540.0f, 1488.0f - travel});
    run_.harness.Release({540.0f, 1488.0f - travel});
  };
  // Exactly the travel: back where it was.
  slowUp(dis);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
  // One pixel more: the next place, at 90 units a second.
  slowUp(dis + 1.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
  const float a = RigZ();
  run_.harness.Step();
  EXPECT_NEAR(a - RigZ(), 90.0f * 0.02f, 0.01f);
}

TEST_F(CameraTest, ASpringBackTakesLongerTheFurtherTheRigWasDragged) {
  Start(true);
  game_->factoryManager->GoVisitPark(1);
  struct Case {
    int frames;  // of 2 units each
    float seconds;
  };
  for (const Case c : {Case{9, 0.4f}, Case{10, 0.8f}, Case{24, 0.8f}, Case{26, 1.2f}}) {
    SCOPED_TRACE(c.frames);
    DragFrames(-12.0f, c.frames, {1000.0f, 960.0f});
    ASSERT_NEAR(RigZ(), -kStep * static_cast<float>(c.frames), 1e-3f);
    ReleaseWith(0.0f);
    EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
    EXPECT_FLOAT_EQ(Receiver().RigTween().Duration(), c.seconds);
    ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
    EXPECT_FLOAT_EQ(RigZ(), Receiver::Mul[1]);
  }
}

TEST_F(CameraTest, GoingToTheNewestSiteWithEveryParkOpenStaysAtTheLastPark) {
  // Every park open and the hint to the newest one still pending: the site after the last
  // park does not exist.
  Start(true, {{"OVManagerData0", R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,
                                      "IsSkipMap":false,"IsModify":false})"}});
  ASSERT_EQ(Receiver().Max, Receiver::kLastIndex);
  ASSERT_TRUE(Click("BaseUI/Top/SkipMap/SkipMapBtn"));
  EXPECT_EQ(Orvane::KTInputReceiver::index, Receiver::kLastIndex);
  EXPECT_EQ(Receiver::GetCurFactoryIndex(), 101004);
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 10.0));
  EXPECT_FLOAT_EQ(RigZ(), Receiver::Mul[Receiver::kLastIndex]);
}

TEST_F(CameraTest, ReturningToThePortAfterTheTutorialAnnouncesNothingMore) {
  Start(true);
  int announced = 0;
  auto listening = Orvane::EventCenter::AddListener<int, bool>(
      Orvane::EGameEvent::NewHand, [&](const int&, const bool&) { ++announced; });
  for (int i = 0; i < 2; ++i) {
    DragFrames(30.0f, 2, Centre());
    ReleaseWith(40.0f);
    ASSERT_EQ(Orvane::KTInputReceiver::index, 1);
    ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
    DragFrames(-30.0f, 2, Centre());
    ReleaseWith(-40.0f);
    ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
  }
  EXPECT_EQ(announced, 0);
}

TEST(SpringBack, DurationBandsByDistance) {
  struct Case {
    float distance;
    float seconds;
  };
  for (const Case c : {Case{0.0f, 0.4f}, Case{19.0f, 0.4f}, Case{20.0f, 0.8f}, Case{50.0f, 0.8f},
                       Case{51.0f, 1.2f}}) {
    EXPECT_FLOAT_EQ(Receiver::SpringBackSeconds(c.distance), c.seconds) << c.distance;
  }
}

TEST_F(CameraTest, TheTutorialRefusesSwipesExceptWhereAStepAsksForThem) {
  Start(false);
  ASSERT_EQ(Orvane::KTInputReceiver::index, 1);
  // Nothing finished yet: the harbour holds still.
  for (float z : DragFrames(-30.0f, 4, Centre())) EXPECT_FLOAT_EQ(z, Receiver::Mul[1]);
  ReleaseWith(-60.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
  // The first tap step done: the swipe to the park is allowed.
  Tutorial().Finish(1);
  EXPECT_LT(DragFrames(-30.0f, 3, Centre()).back(), Receiver::Mul[1]);
  ReleaseWith(-60.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
  // Arriving there finished the swipe step; now every swipe waits for the park's tap step.
  EXPECT_TRUE(Tutorial().Model().IsCurIDNewHand(2));
  ASSERT_TRUE(run_.harness.StepUntil([&] { return !Receiver().RigTween().IsActive(); }, 2.0));
  for (float z : DragFrames(30.0f, 3, Centre())) EXPECT_FLOAT_EQ(z, Receiver::Mul[2]);
  ReleaseWith(60.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
  Tutorial().Finish(3);
  EXPECT_GT(DragFrames(30.0f, 3, Centre()).back(), Receiver::Mul[2]);
  ReleaseWith(60.0f);
  EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
  EXPECT_TRUE(Tutorial().Model().IsCurIDNewHand(4));
}

TEST_F(CameraTest, ATapOnTheSceneSpeedsTheGameUpAndATapOnAButtonDoesNot) {
  Start(true);
  std::vector<engine::Vector3> effects;
  auto listening = Orvane::EventCenter::AddListener<engine::Vector3>(
      Orvane::EGameEvent::ClickEffectPlay, [&](const engine::Vector3& p) { effects.push_back(p); });
  run_.harness.Click(Centre());
  EXPECT_TRUE(Orvane::KTGameCtr::isClick);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FLOAT_EQ(effects[0].x, 540.0f);
  EXPECT_FLOAT_EQ(effects[0].y, 960.0f);
  run_.harness.StepSeconds(0.5);
  ASSERT_FALSE(Orvane::KTGameCtr::isClick);
  ASSERT_TRUE(Click("BaseUI/Top/TopBar/SettingBtn"));
  EXPECT_FALSE(Orvane::KTGameCtr::isClick);
  EXPECT_EQ(effects.size(), 1u);
}

}  // namespace
