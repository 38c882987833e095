/*
 * Checks when coroutines resume and what ends them. The fixture loads an empty scene, and each
 * test steps frames by hand, so every wait can be counted in frames. One routine is started on the
 * engine itself; the others belong to components and end when their node is deactivated or
 * destroyed. Delayed calls made with Invoke follow the same ownership and run on scaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

using engine::Engine;

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene(0);
    engine_.RunFrame(0.0f);
  }
  Engine engine_;
  std::vector<std::string> log_;
};

// Holds the log by reference across its waits, so the vector has to live for as long as the
// routine runs.
engine::Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await engine::NextFrame();
  log.push_back("frame " + std::to_string(engine::Time::FrameCount()));
  co_await engine::WaitForSeconds(0.5f);
  log.push_back("after half a second at " + std::to_string(engine::Time::FrameCount()));
  co_await engine::EndOfFrame();
  log.push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
  const auto startFrame = engine::Time::FrameCount();
  engine_.StartRoutine(Steps(log_));
  EXPECT_EQ(log_, (std::vector<std::string>{"start"}));
  // Six frames are enough: one for NextFrame and five of 0.1 s for the half second. The other two
  // show that nothing more is logged.
  for (int i = 0; i < 8; ++i) engine_.RunFrame(0.1f);
  ASSERT_EQ(log_.size(), 4u);
  EXPECT_EQ(log_[1], "frame " + std::to_string(startFrame + 1));
  // 0.5 s of 0.1 s frames counted from the frame after the wait began.
  EXPECT_EQ(log_[2], "after half a second at " + std::to_string(startFrame + 6));
  // EndOfFrame resumes within the frame that reached it, so the number is the same as in the entry
  // before.
  EXPECT_EQ(log_[3], "end of frame " + std::to_string(startFrame + 6));
  EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ComponentRoutinesStopWithTheirNode) {
  class Looper : public engine::Component {
   public:
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    engine::Routine Loop() {
      for (;;) {
        ++ticks;
        co_await engine::NextFrame();
      }
    }
  };
  engine::Node* n = engine_.ActiveScene()->CreateRoot("looper");
  auto* looper = n->AddComponent<Looper>();
  engine_.RunFrame(0.01f);  // Start runs the loop once
  engine_.RunFrame(0.01f);
  EXPECT_EQ(looper->ticks, 2);
  n->SetActive(false);
  n->SetActive(true);
  engine_.RunFrame(0.01f);
  // Start does not run again on reactivation, so nothing begins a new loop.
  EXPECT_EQ(looper->ticks, 2);  // deactivation ended the routine
  engine::Node::Destroy(n);
  engine_.RunFrame(0.01f);
  EXPECT_EQ(engine_.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsFollowGameTimeAndDieWithTheirOwner) {
  class Host : public engine::Component {};
  engine::Node* n = engine_.ActiveScene()->CreateRoot("host");
  auto* host = n->AddComponent<Host>();
  int fired = 0;
  host->Invoke([&] { ++fired; }, 0.25f);
  // Adds 100 so that a wrongly fired late call could not be mistaken for a repeat of the first.
  host->Invoke([&] { fired += 100; }, 1.0f);
  // Each 0.1 s frame now counts as 0.05 s, so five of them reach the 0.25 s delay.
  engine::Time::SetTimeScale(0.5f);
  for (int i = 0; i < 5; ++i) engine_.RunFrame(0.1f);  // 0.25 s of game time
  EXPECT_EQ(fired, 1);
  engine::Node::Destroy(n);
  // Thirty frames add 1.5 s of game time, well past the 1.0 s delay, so only the node's
  // destruction explains the silence.
  for (int i = 0; i < 30; ++i) engine_.RunFrame(0.1f);
  EXPECT_EQ(fired, 1);
  // The scale is static, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
