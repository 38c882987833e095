#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

using engine::platform::FramePacer;
using Mode = FramePacer::Mode;

TEST(FramePacerTest, ThePeriodFollowsTheTargetElseVsyncElseTheCap) {
  struct Case {
    const char* name;
    Mode mode;
    double period;
  };
  const std::vector<Case> cases = {
      {"a target rate wins", {30, true, 60.0, true}, 1.0 / 30.0},
      {"no vsync: capped", {-1, false, 0.0, true}, 1.0 / 60.0},
      {"no vsync on a fast display: still capped", {0, false, 144.0, true}, 1.0 / 60.0},
      {"vsync, refresh unknown: the display paces", {-1, true, 0.0, true}, 0.0},
      {"vsync: a cap above the refresh rate", {-1, true, 144.0, true}, 1.0 / (144.0 * 1.25)},
      {"minimised: nothing to sync to", {-1, true, 60.0, false}, 1.0 / 30.0},
      {"minimised with a target rate", {50, false, 0.0, false}, 1.0 / 50.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(c.mode), c.period) << c.name;
}

// Frame starts on a pretend clock: each frame works `work[i]` seconds, then waits as told.
std::vector<double> FrameStarts(FramePacer& pacer, const std::vector<double>& work) {
  std::vector<double> starts;
  double t = 100.0;
  for (double w : work) {
    starts.push_back(t);
    t += w;
    t += pacer.WaitAfterFrame(t);
  }
  return starts;
}

TEST(FramePacerTest, QuickFramesWaitForTheirTurnAndKeepTheRate) {
  FramePacer pacer;
  pacer.SetMode({-1, false, 0.0, true});
  const double period = 1.0 / 60.0;
  const auto starts = FrameStarts(pacer, std::vector<double>(120, 0.004));
  // The pacing starts from the end of the first frame.
  EXPECT_NEAR(starts[1] - starts[0], 0.004 + period, 1e-9);
  for (std::size_t i = 2; i < starts.size(); ++i)
    EXPECT_NEAR(starts[i] - starts[i - 1], period, 1e-9) << i;
}

TEST(FramePacerTest, ASlowFrameIsMadeUpOnceButALongStallIsNotRaced) {
  const double period = 1.0 / 60.0;
  {
    // One frame a little too long: the next one comes sooner, the average holds.
    FramePacer pacer;
    pacer.SetMode({-1, false, 0.0, true});
    std::vector<double> work(60, 0.004);
    work[10] = period * 1.3;
    const auto starts = FrameStarts(pacer, work);
    EXPECT_LT(starts[12] - starts[11], period);
    EXPECT_NEAR(starts[50] - starts[10], 40 * period, 1e-9);
  }
  {
    // A stall of several frames: the loop goes on from there at the normal pace.
    FramePacer pacer;
    pacer.SetMode({-1, false, 0.0, true});
    std::vector<double> work(30, 0.004);
    work[10] = period * 4.0;
    const auto starts = FrameStarts(pacer, work);
    for (std::size_t i = 12; i < starts.size(); ++i)
      EXPECT_NEAR(starts[i] - starts[i - 1], period, 1e-9) << i;
  }
}

TEST(FramePacerTest, WhenTheDisplayPacesThereIsNoWaitAndAModeChangeStartsAfresh) {
  FramePacer pacer;
  pacer.SetMode({-1, true, 0.0, true});
  EXPECT_EQ(pacer.WaitAfterFrame(1.0), 0.0);
  EXPECT_EQ(pacer.WaitAfterFrame(1.001), 0.0);
  pacer.SetMode({20, true, 0.0, true});
  EXPECT_DOUBLE_EQ(pacer.Period(), 0.05);
  // The first paced frame is measured from now, not from the frames before the change.
  EXPECT_NEAR(pacer.WaitAfterFrame(2.0), 0.05, 1e-12);
  EXPECT_NEAR(pacer.WaitAfterFrame(2.06), 0.04, 1e-12);
}

}  // namespace
