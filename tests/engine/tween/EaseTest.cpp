/*
 * Checks Evaluate against hand-worked points of single curves, then checks that the whole range of
 * Ease values runs from 0 to 1. The known points are parameters of one test, so each is reported
 * as a case of its own.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchKnownPoints) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// In-out curves join two halves: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and mirrors it to 1 -
// 0.125 = 0.875 at 0.75.
INSTANTIATE_TEST_SUITE_P(
    Known, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InSine, 0.5f, 0.29289f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        // out-back overshoots: 1 + 2.70158 * (-0.5)^3 + 1.70158 * 0.25
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBounce, 1.0f, 1.0f},
        EaseCase{Ease::InExpo, 0.0f, 0.0f},
        // out of range input is clamped
        EaseCase{Ease::OutQuad, 2.0f, 1.0f}, EaseCase{Ease::InQuad, -1.0f, 0.0f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve placed outside Linear to InOutBounce is not covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
}

}  // namespace
