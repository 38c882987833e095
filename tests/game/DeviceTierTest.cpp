/*
 * Runs sample devices through Utils::PhoneTypeOf and DeviceTier::Of and checks the tier and its
 * three settings, where tier 0 gets the highest.
 */
#include <gtest/gtest.h>

#include "game/DeviceTier.h"
#include "data/Utils.h"

namespace {

TEST(DeviceTier, ExampleDevicesGetTheirTierAndItsSettings) {
  // One MHz separates the first two rows; the last shows that two cores hold back high clock and
  // memory.
  struct Case {
    int mhz, cores, memoryMB;
    int tier, quality;
    float factor;
    int fps;
  } cases[] = {
      {1500, 8, 3100, 2, 0, 0.85f, 24},
      {1501, 8, 3100, 1, 2, 0.9f, 30},
      {2000, 8, 4000, 0, 4, 1.0f, 60},
      {2400, 2, 8000, 1, 2, 0.9f, 30},
  };
  for (const Case& c : cases) {
    const int tier = Orvane::Utils::PhoneTypeOf(c.mhz, c.cores, c.memoryMB);
    EXPECT_EQ(tier, c.tier) << c.mhz << " MHz, " << c.cores << " cores, " << c.memoryMB << " MB";
    const Orvane::DeviceTier settings = Orvane::DeviceTier::Of(tier);
    EXPECT_EQ(settings.qualityLevel, c.quality);
    EXPECT_FLOAT_EQ(settings.resolutionFactor, c.factor);
    EXPECT_EQ(settings.targetFrameRate, c.fps);
  }
}

}  // namespace
