/*
 * Steps an Engine by fixed frames and checks what tweens and sequences write, when their callbacks
 * run and when they stop being active. Most tests use linear easing, so an expected value is
 * simply the elapsed share of the distance. Tweens are created without naming an engine: they
 * belong to the TweenManager that is current, which is why the fixture's engine has to exist
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Time;
using engine::Vector3;
namespace tw = engine::tween;
using Tween = tw::Tween;

class TweenTest : public ::testing::Test {
 protected:
  // Steps of 0.1 s are not exact in a float, so ten of them need not add up to exactly one second.
  // Tests that wait for an end therefore run a frame or more beyond it.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }
  // Animates value_ through a getter and a setter, so a test can also change value_ behind the
  // tween's back. The start value is whatever the getter returns when the tween starts.
  Tween FloatTween(float end, float duration) {
    return tw::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, end, duration);
  }

  Engine engine_;
  float value_ = 0.0f;
};

TEST_F(TweenTest, LinearValueReachesEndAndCompletesOnce) {
  int completed = 0;
  Tween t = FloatTween(10.0f, 1.0f).SetEase(tw::Ease::Linear).OnComplete([&] { ++completed; });
  Frames(5);
  EXPECT_NEAR(value_, 5.0f, 1e-4f);
  EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  Frames(6);
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_EQ(completed, 1);
  // Killed automatically on completion; the handle stays safe to use.
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Both calls go through a handle whose tween is already dead; they must neither revive it nor
  // fail, as the count of 0 below confirms.
  t.Restart();
  t.Kill();
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayPostponesStartAndStartValueIsReadThen) {
  Tween t = FloatTween(10.0f, 1.0f).SetEase(tw::Ease::Linear).SetDelay(0.5f);
  Frames(3);  // 0.3 s: still waiting
  EXPECT_FLOAT_EQ(value_, 0.0f);
  value_ = 4.0f;  // changed before the tween starts: this becomes the start value
  Frames(3);      // 0.6 s: 0.1 s into the tween
  // Starting from 4, a tenth of the way to 10 is 4 + 0.1 * 6 = 4.6. Had the start been read at
  // creation, this would be 1.
  EXPECT_NEAR(value_, 4.6f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
}

struct LoopCase {
  tw::LoopType type;
  int loops;
  int frames;  // of 0.25 s over a 1 s tween from 0 to 1
  float expected;
  bool active;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueFollowsLoopType) {
  const LoopCase c = GetParam();
  int steps = 0;
  FloatTween(1.0f, 1.0f).SetEase(tw::Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
    ++steps;
  });
  Frames(c.frames, 0.25f);
  EXPECT_NEAR(value_, c.expected, 1e-4f);
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), c.active ? 1u : 0u);
}

// Elapsed time is frames * 0.25 s and each loop lasts 1 s. The endless yoyo is at 3.25 s, a
// quarter into its fourth loop, which runs backwards: 1 - 0.25 = 0.75. The endless restart is at
// 10.5 s, halfway through its eleventh loop.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{tw::LoopType::Restart, 3, 5, 0.25f, true},  // second loop
                      LoopCase{tw::LoopType::Restart, 2, 8, 1.0f, false},  // done at the end
                      LoopCase{tw::LoopType::Yoyo, 2, 5, 0.75f, true},     // on the way back
                      LoopCase{tw::LoopType::Yoyo, 2, 8, 0.0f, false},     // back at the start
                      LoopCase{tw::LoopType::Yoyo, -1, 13, 0.75f, true},   // endless, loop 4
                      LoopCase{tw::LoopType::Restart, -1, 42, 0.5f, true}));

TEST_F(TweenTest, StepCallbacksCountLoops) {
  int steps = 0;
  int completes = 0;
  FloatTween(1.0f, 0.5f)
      .SetLoops(3, tw::LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  Frames(20);
  // The last loop counts as a step too, so three loops give three steps but a single completion.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsDistance) {
  Node boat("Boat");
  boat.SetPosition({0, 0, 0});
  // With SetSpeedBased the 10 is units per second rather than seconds: 30 units take 3 s. The
  // distance depends on the start position, which is read only when the tween starts.
  Tween t = tw::Move(boat, {0, 0, 30}, 10.0f).SetSpeedBased().SetEase(tw::Ease::Linear);
  EXPECT_FLOAT_EQ(t.Duration(), 0.0f);  // unknown until it starts
  Frames(1);
  EXPECT_NEAR(t.Duration(), 3.0f, 1e-4f);
  EXPECT_NEAR(boat.Position().z, 1.0f, 1e-4f);
  Frames(29);
  EXPECT_NEAR(boat.Position().z, 30.0f, 1e-3f);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Node a("A");
  Node b("B");
  bool completed = false;
  tw::LocalMove(a, {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  tw::Scale(a, 2.0f, 1.0f);
  tw::LocalMove(b, {10, 0, 0}, 1.0f).SetEase(tw::Ease::Linear);
  EXPECT_EQ(tw::TweenManager::Current().CountOf(a), 2u);
  // Kill returns how many tweens it stopped. Without the completion flag they stay where they are
  // and OnComplete is not called.
  EXPECT_EQ(tw::Kill(a), 2);
  Frames(5);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.0f);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(b.LocalPosition().x, 5.0f, 1e-4f);
  // Kill with completion jumps to the end and reports it.
  tw::LocalMove(a, {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  tw::Kill(a, true);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 4.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensSilently) {
  auto node = std::make_unique<Node>("Gone");
  bool called = false;
  Tween t = tw::LocalMove(*node, {5, 5, 5}, 1.0f).OnUpdate([&] { called = true; });
  // Loops without end, so it can only become inactive because its node is destroyed.
  Tween s = tw::ShakeRotation(*node, 1.0f, {0, 0, 40}, 40, 50.0f).SetLoops(-1, tw::LoopType::Yoyo);
  node.reset();
  EXPECT_FALSE(t.IsActive());
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u);
  t.Goto(0.5f);  // a jump on a dead tween does nothing
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, LateTweenIgnoringTimeScaleRunsOnRealTime) {
  Node rig("Rig");
  float seenInLateUpdateOrder = -1.0f;
  Tween late = tw::LocalMoveZ(rig, 10.0f, 1.0f)
                   .SetEase(tw::Ease::Linear)
                   .SetUpdate(tw::UpdateType::Late, true);
  Tween normal = FloatTween(1.0f, 1.0f).SetEase(tw::Ease::Linear);
  // Records the position during LateUpdate, so that the order of the hook and the late tween
  // within one frame can be told from the value.
  const engine::Connection watch = engine_.AddFrameHook(engine::FramePhase::LateUpdate, [&](float) {
    seenInLateUpdateOrder = rig.LocalPosition().z;
  });
  Time::SetTimeScale(0.0f);
  Frames(5);
  EXPECT_NEAR(rig.LocalPosition().z, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(value_, 0.0f);  // the game-time tween is frozen
  // Late tweens run after LateUpdate: LateUpdate saw the position of the previous frame.
  EXPECT_NEAR(seenInLateUpdateOrder, 4.0f, 1e-4f);
  // The time scale is static, so it is put back before another test runs on it.
  Time::SetTimeScale(1.0f);
  EXPECT_TRUE(normal.IsPlaying());
}

TEST_F(TweenTest, PerTweenTimeScalePauseAndGoto) {
  Tween t = FloatTween(10.0f, 2.0f).SetEase(tw::Ease::Linear).SetTimeScale(2.0f);
  Frames(5);  // 0.5 s at double speed
  EXPECT_NEAR(value_, 5.0f, 1e-4f);
  t.Pause();
  Frames(5);
  EXPECT_NEAR(value_, 5.0f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  t.Goto(1.5f);  // jumps and stays paused
  EXPECT_NEAR(value_, 7.5f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  // Time 0.5 s of 2 s is value 2.5. The next frame adds 0.1 s at double speed, worth 1, giving
  // 3.5; at normal speed the frame after adds 0.5.
  t.Goto(0.5f, true);
  EXPECT_TRUE(t.IsPlaying());
  Frames(1);
  EXPECT_NEAR(value_, 3.5f, 1e-4f);
  t.SetTimeScale(1.0f);
  Frames(1);
  EXPECT_NEAR(value_, 4.0f, 1e-4f);
}

TEST_F(TweenTest, RestartReplaysAliveTweenWithoutAutoKill) {
  int completes = 0;
  // Without auto-kill a finished tween stays active but not playing, which is what lets Restart
  // find it alive. Restart writes the start value at once, before any frame runs.
  Tween t = FloatTween(1.0f, 0.2f).SetAutoKill(false).OnComplete([&] { ++completes; });
  Frames(3);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_FLOAT_EQ(value_, 0.0f);
  EXPECT_TRUE(t.IsPlaying());
  Frames(3);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RotationTakesShortestWayAndRotateByAddsFullTurns) {
  Node boat("Boat");
  boat.SetLocalEulerAngles({0, 170, 0});
  // From 170 to -170 is 20 degrees through 180, but 340 through 0. The check takes the absolute
  // value because 180 and -180 are the same angle.
  tw::LocalRotate(boat, {0, -170, 0}, 1.0f).SetEase(tw::Ease::Linear);
  Frames(5);
  // Halfway the short way round (through 180), not through 0.
  EXPECT_NEAR(std::fabs(boat.LocalEulerAngles().y), 180.0f, 0.05f);

  Node wheel("Wheel");
  int quarterTurns = 0;
  float last = 0.0f;
  // Two full turns end at the orientation they began with, so the end rotation alone could not
  // show any movement. Counting the frames in which the angle changed does.
  tw::LocalRotateBy(wheel, {0, 0, -720}, 1.0f).SetEase(tw::Ease::Linear).OnUpdate([&] {
    const float z = wheel.LocalEulerAngles().z;
    if (std::fabs(z - last) > 1.0f) ++quarterTurns;
    last = z;
  });
  Frames(10);
  EXPECT_EQ(quarterTurns, 10);  // 72 degrees a frame: it really turned, twice round
  EXPECT_NEAR(engine::Quaternion::Angle(wheel.LocalRotation(), engine::Quaternion::identity()),
              0.0f, 0.1f);
}

TEST_F(TweenTest, PunchScaleSwingsAndReturns) {
  Node button("Button");
  float maxX = 1.0f;
  tw::PunchScale(button, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 1.0f).OnUpdate([&] {
    maxX = std::max(maxX, button.LocalScale().x);
  });
  Frames(10, 0.02f);
  Frames(2, 0.02f);
  EXPECT_GT(maxX, 1.3f);
  EXPECT_NEAR(button.LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
  int calls = 0;
  tw::DelayedCall(0.35f, [&] { ++calls; });
  Frames(3);
  // The call is due at 0.35 s: three frames reach only 0.3 s, the fourth passes it.
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequenceRunsAppendedJoinedIntervalAndCallbacks) {
  Node boat("Boat");
  std::vector<std::string> log;
  tw::Sequence seq;
  // The timeline is: move and scale together from 0 to 1 s, "moved" at 1 s, a wait until 1.5 s,
  // the second move until 2 s, then "arrived". At 1.8 s that move is 0.3 / 0.5 done, so z is 3.
  seq.Append(tw::LocalMoveX(boat, 10.0f, 1.0f).SetEase(tw::Ease::Linear))
      .Join(tw::Scale(boat, 2.0f, 1.0f).SetEase(tw::Ease::Linear))
      .AppendCallback([&] { log.push_back("moved"); })
      .AppendInterval(0.5f)
      .Append(tw::LocalMoveZ(boat, 5.0f, 0.5f).SetEase(tw::Ease::Linear))
      .AppendCallback([&] { log.push_back("arrived"); });
  seq.SetTarget(boat);
  seq.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
  Frames(5);
  EXPECT_NEAR(boat.LocalPosition().x, 5.0f, 1e-4f);
  EXPECT_NEAR(boat.LocalScale().y, 1.5f, 1e-4f);
  EXPECT_TRUE(log.empty());
  Frames(6);  // 1.1 s: first moves done, waiting in the interval
  EXPECT_EQ(log, std::vector<std::string>{"moved"});
  EXPECT_FLOAT_EQ(boat.LocalPosition().z, 0.0f);
  Frames(7);  // 1.8 s
  EXPECT_NEAR(boat.LocalPosition().z, 3.0f, 1e-4f);
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "arrived", "done"}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceIsKilledThroughANestedTarget) {
  Node boat("Boat");
  tw::Sequence seq;
  seq.Append(tw::LocalMoveX(boat, 10.0f, 1.0f));
  // The sequence has no target of its own; it is found through the tween inside it and counts as
  // one kill.
  EXPECT_EQ(tw::Kill(boat), 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceRejectsSpeedBasedTweens) {
  Node boat("Boat");
  tw::Sequence seq;
  Tween fast = tw::LocalMoveX(boat, 10.0f, 5.0f).SetSpeedBased();
  // A speed-based tween has no known duration before it starts. Append leaves it out, so the
  // sequence stays empty and the tween keeps running by itself.
  seq.Append(fast);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
  Frames(21);                                         // 10 units at 5 per second
  EXPECT_NEAR(boat.LocalPosition().x, 10.0f, 1e-4f);  // ran on its own
}

TEST_F(TweenTest, KilledTweenLetsGoOfItsCallbacks) {
  std::weak_ptr<tw::TweenCore> core;
  {
    auto self = std::make_shared<Tween>();
    *self = FloatTween(1.0f, 0.2f).OnComplete([self] { self->Kill(); });  // a handle cycle
    core = self->Core();
  }
  Frames(3);
  EXPECT_TRUE(core.expired());
}

TEST_F(TweenTest, KillingASequenceKillsItsTweens) {
  Node boat("Boat");
  Tween move = tw::LocalMoveX(boat, 10.0f, 1.0f);
  tw::Sequence seq;
  seq.Append(move);
  Frames(2);
  seq.Kill();
  // The nested tween dies with its sequence, in mid-flight, and leaves the node where it was.
  EXPECT_FALSE(move.IsActive());
  const float x = boat.LocalPosition().x;
  Frames(3);
  EXPECT_FLOAT_EQ(boat.LocalPosition().x, x);
}

TEST_F(TweenTest, SequenceLoopsRewindItsTweens) {
  Node icon("Icon");
  int calls = 0;
  tw::Sequence seq;
  seq.Append(tw::Scale(icon, 2.0f, 0.5f).SetEase(tw::Ease::Linear))
      .Append(tw::Scale(icon, 1.0f, 0.5f).SetEase(tw::Ease::Linear))
      .AppendCallback([&] { ++calls; });
  seq.SetLoops(2, tw::LoopType::Restart);
  Frames(3);
  // One loop scales from 1 to 2 and back in 1 s. At 0.3 s that is 1 + 0.3 / 0.5 = 1.6; at 1.2 s,
  // 1.4, which holds only if the second loop starts from 1 again.
  EXPECT_NEAR(icon.LocalScale().x, 1.6f, 1e-4f);
  Frames(9);  // 1.2 s: 0.2 s into the second loop
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(icon.LocalScale().x, 1.4f, 1e-4f);
  Frames(10);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(icon.LocalScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysItsTweensBackwards) {
  Node icon("Icon");
  tw::Sequence seq;
  seq.Append(tw::LocalMoveX(icon, 10.0f, 0.5f).SetEase(tw::Ease::Linear))
      .Append(tw::LocalMoveY(icon, 10.0f, 0.5f).SetEase(tw::Ease::Linear));
  seq.SetLoops(2, tw::LoopType::Yoyo);
  // Playing back from 2 s, 1.3 s is position 0.7 s on the timeline: 0.2 s into the second tween,
  // so y is 0.2 / 0.5 * 10 = 4.
  Frames(13);  // 1.3 s: 0.3 s back from the end, in the second tween
  EXPECT_NEAR(icon.LocalPosition().x, 10.0f, 1e-4f);
  EXPECT_NEAR(icon.LocalPosition().y, 4.0f, 1e-4f);
  Frames(4);  // 1.7 s: back in the first tween, the second one at its start
  EXPECT_NEAR(icon.LocalPosition().x, 6.0f, 1e-4f);
  EXPECT_NEAR(icon.LocalPosition().y, 0.0f, 1e-4f);
  Frames(4);
  EXPECT_NEAR(icon.LocalPosition().x, 0.0f, 1e-4f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ManagerFollowsTheCurrentEngine) {
  Tween survivor;
  // Declared outside the block because the tween's getter and setter refer to it and the handle
  // outlives the second engine.
  float other = 0.0f;
  {
    Engine second;  // the newest engine is current: its frames drive new tweens
    survivor = tw::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                   .SetEase(tw::Ease::Linear);
    second.RunFrame(0.25f);
    EXPECT_NEAR(other, 0.25f, 1e-4f);
  }
  // A handle kept past its engine stays harmless.
  EXPECT_TRUE(survivor.IsActive());
  survivor.Kill();
  EXPECT_FALSE(survivor.IsActive());
}

}  // namespace
