#include <gtest/gtest.h>

#include "engine/platform/FontLibrary.h"

namespace {

// fonts-noto-cjk and fonts-dejavu-core are build dependencies, so a face with CJK coverage
// is always there.
TEST(FontLibraryTest, FindsAFaceWithChineseGlyphsAndMeasuresAsItDraws) {
  engine::platform::FontLibrary fonts;
  ASSERT_TRUE(fonts.Available());
  EXPECT_NE(fonts.RegularPath().string().find("NotoSansCJK"), std::string::npos);

  const auto line = fonts.RenderLine(
      {{"码头", engine::Color::white()}, {" Dock", engine::Color::FromHex(0xFF0000)}}, 32, true);
  ASSERT_FALSE(line.Empty());
  // Ideographs are about one em wide, Latin letters narrower.
  EXPECT_NEAR(fonts.Advance(U'码', 32.0f), 32.0f, 2.0f);
  EXPECT_LT(fonts.Advance(U'i', 32.0f), 16.0f);
  const auto metrics = fonts.MakeMetrics();
  const float measured = metrics->Measure(U"码头 Dock", 32.0f);
  EXPECT_NEAR(measured, static_cast<float>(line.width), 8.0f);
  // The second span keeps its colour.
  bool red = false;
  for (int x = line.width * 3 / 4; x < line.width && !red; ++x)
    for (int y = 0; y < line.height && !red; ++y) {
      const auto* p = line.Pixel(x, y);
      red = p[3] > 128 && p[0] == 255 && p[1] == 0;
    }
  EXPECT_TRUE(red);
}

}  // namespace
