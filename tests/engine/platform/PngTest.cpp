/*
 * Round-trips a tiny image through a PNG file in a temporary folder and checks that failed reads
 * and writes are reported by return value and log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Png.h"
#include "support/TestSupport.h"

namespace {

TEST(PngTest, WritesAndReadsBackTheSamePixels) {
  testing_support::TempDir dir;
  engine::Image img{3, 2, {}};
  // Red runs 0, 40, up to 200, so each of the six pixels differs and swapped rows or columns would
  // show.
  for (int i = 0; i < 6; ++i)
    img.rgba.insert(img.rgba.end(), {static_cast<std::uint8_t>(i * 40), 7, 200, 255});
  ASSERT_TRUE(engine::platform::WritePng(dir / "a.png", img));
  const auto back = engine::platform::ReadPng(dir / "a.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, img.rgba);
}

TEST(PngTest, MissingOrBrokenFilesAreOneErrorLine) {
  testing_support::TempDir dir;
  engine::LogCapture log;
  EXPECT_FALSE(engine::platform::ReadPng(dir / "missing.png").has_value());
  EXPECT_FALSE(
      engine::platform::WritePng(dir / "no/such/dir/x.png", engine::Image{1, 1, {0, 0, 0, 0}}));
  EXPECT_FALSE(engine::platform::WritePng(dir / "empty.png", engine::Image{}));
  // A missing file, a missing parent folder and an empty image each log one line, hence three.
  EXPECT_EQ(log.Count("cannot"), 3u);
}

}  // namespace
