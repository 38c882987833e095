#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace testing_support {

// Component-wise closeness of two vectors, reported per axis.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace testing_support
