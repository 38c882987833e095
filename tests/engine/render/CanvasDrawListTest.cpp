#include <gtest/gtest.h>

#include "engine/render/CanvasDrawList.h"
#include "engine/render/Image.h"

#include <vector>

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

// Two overlapping squares as masks, a draw inside both and an inverted one: what shows where.
TEST(CanvasDrawListTest, MasksShowDrawsInsideAllOfThemAndInvertedOnesOutside) {
  CanvasDrawList list;
  list.AddQuad({0, 0, 100, 100}, Color::white());  // before any mask
  list.PushMask({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
  list.PushMask({{40, 40}, {100, 40}, {100, 100}, {40, 100}});
  list.AddQuad({0, 0, 100, 100}, Color::white());
  list.PushInvertedMask();
  list.AddQuad({0, 0, 100, 100}, Color::white());
  list.PopInvertedMask();
  list.PopMask();
  list.AddQuad({0, 0, 100, 100}, Color::white());  // inside the first mask only
  list.PopMask();
  list.PushInvertedMask();
  list.AddQuad({0, 0, 100, 100}, Color::white());  // no mask left: shown whole
  list.PopInvertedMask();

  using Kind = CanvasDrawList::Command::Kind;
  const auto& c = list.Commands();
  const std::vector<Kind> kinds = {Kind::Geometry, Kind::MaskPush, Kind::MaskPush,
                                   Kind::Geometry, Kind::Geometry, Kind::MaskPop,
                                   Kind::Geometry, Kind::MaskPop,  Kind::Geometry};
  ASSERT_EQ(c.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << i;
  EXPECT_EQ(c[2].maskDepth, 1);                 // a push records the depth it starts from
  EXPECT_EQ(c[5].maskDepth, 2);                 // a pop the depth it ends
  EXPECT_EQ(c[5].firstIndex, c[2].firstIndex);  // and takes the same shape away
  EXPECT_EQ(c[8].maskDepth, 0);
  EXPECT_FALSE(c[8].maskInverted);

  struct Probe {
    float x, y;
    bool before, both, outsideBoth, firstOnly, after;
  };
  const std::vector<Probe> probes = {
      {50, 50, true, true, false, true, true},   // inside both squares
      {10, 10, true, false, true, true, true},   // inside the first only
      {90, 90, true, false, true, false, true},  // inside the second only
      {10, 90, true, false, true, false, true},  // inside neither
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(list.ShownAt(0, p.x, p.y), p.before);
    EXPECT_EQ(list.ShownAt(3, p.x, p.y), p.both);
    EXPECT_EQ(list.ShownAt(4, p.x, p.y), p.outsideBoth);
    EXPECT_EQ(list.ShownAt(6, p.x, p.y), p.firstOnly);
    EXPECT_EQ(list.ShownAt(8, p.x, p.y), p.after);
  }
}

TEST(CanvasDrawListTest, ATransformMapsQuadsTrianglesAndTextsUntilReset) {
  CanvasDrawList list;
  // A quarter turn clockwise on the surface (y down) about the origin, then 100 to the right.
  list.SetTransform({0.0f, 1.0f, -1.0f, 0.0f, 100.0f, 0.0f});
  list.AddQuad({0, 0, 20, 10}, Color::white());
  list.AddTriangles(
      {{5, 0, 0, 0, Color::white()}, {0, 0, 0, 0, Color::white()}, {0, 5, 0, 0, Color::white()}},
      {0, 1, 2}, nullptr);
  list.AddText({{{{"Hi", Color::white()}}}, {0, 0, 50, 20}});
  list.ResetTransform();
  list.AddQuad({0, 0, 20, 10}, Color::white());
  const auto& v = list.Vertices();
  ASSERT_EQ(v.size(), 11u);
  EXPECT_FLOAT_EQ(v[1].x, 100.0f);  // (20, 0) turns to (0, 20), moved right
  EXPECT_FLOAT_EQ(v[1].y, 20.0f);
  EXPECT_FLOAT_EQ(v[2].x, 90.0f);  // (20, 10)
  EXPECT_FLOAT_EQ(v[2].y, 20.0f);
  EXPECT_FLOAT_EQ(v[4].y, 5.0f);  // the triangle's (5, 0)
  EXPECT_FALSE(list.Texts()[0].transform.IsIdentity());
  EXPECT_FLOAT_EQ(v[8].x, 20.0f);  // untouched after the reset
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
