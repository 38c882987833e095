#include <gtest/gtest.h>

#include "engine/render/CanvasDrawList.h"
#include "engine/render/Image.h"

namespace {

using engine::CanvasDrawList;
using engine::Color;
using engine::PixelRect;

TEST(CanvasDrawListTest, RunsOfOneTextureAndClipShareACommand) {
  engine::Texture atlas("atlas", 1, 1, {255, 255, 255, 255});
  CanvasDrawList list;
  list.AddQuad({0, 0, 10, 10}, Color::white(), &atlas);
  list.AddQuad({10, 0, 10, 10}, Color::white(), &atlas);
  list.AddQuad({20, 0, 10, 10}, Color::white());  // plain colour: a new run
  list.PushClip({0, 0, 15, 15});
  list.AddQuad({0, 0, 30, 30}, Color::white());
  list.PushClip({10, 10, 100, 100});
  list.AddQuad({0, 0, 30, 30}, Color::white());
  list.PopClip();
  list.PopClip();
  list.AddQuad({0, 0, 5, 5}, Color::clear());  // invisible: dropped
  list.AddText({{{{"Hi", Color::white()}}}, {0, 0, 50, 20}});

  const auto& c = list.Commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].indexCount, 12u);
  EXPECT_EQ(c[1].texture, nullptr);
  EXPECT_FALSE(c[1].clipped);
  EXPECT_TRUE(c[2].clipped);
  // Nested clips intersect.
  EXPECT_EQ(c[3].clip.x, 10.0f);
  EXPECT_EQ(c[3].clip.width, 5.0f);
  EXPECT_EQ(c[4].kind, CanvasDrawList::Command::Kind::Text);
  EXPECT_EQ(list.Vertices().size(), 20u);
}

TEST(ImageCompareTest, ToleranceDecidesWhichPixelsDiffer) {
  engine::Image a{2, 1, {100, 100, 100, 255, 0, 0, 0, 255}};
  engine::Image b{2, 1, {104, 100, 100, 255, 0, 0, 60, 255}};
  auto d = engine::CompareImages(a, b, 5);
  EXPECT_TRUE(d.sameSize);
  EXPECT_EQ(d.maxChannelDifference, 60);
  EXPECT_DOUBLE_EQ(d.differingShare, 0.5);
  EXPECT_DOUBLE_EQ(d.meanChannelDifference, 64.0 / 8.0);
  EXPECT_DOUBLE_EQ(engine::CompareImages(a, b, 60).differingShare, 0.0);
  EXPECT_DOUBLE_EQ(engine::CompareImages(a, engine::Image{1, 1, {0, 0, 0, 0}}, 255).differingShare,
                   1.0);
}

TEST(TextureTest, PixelDataMustMatchTheSize) {
  EXPECT_THROW(engine::Texture("bad", 2, 2, std::vector<std::uint8_t>(3)), std::invalid_argument);
}

}  // namespace
