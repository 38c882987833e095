/*
 * Follows a picture from drawing or SVG text to a sprite that Resources can load. Canvas shapes
 * are judged by sampled pixels, and flat pictures with a known red value are packed into small
 * pages and read back through their registered names. The SVG tests write files into a temporary
 * folder and rasterise them directly or through an atlas. In each atlas test the pictures are
 * added first, then Build runs, and only then are sprites looked up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/atlas/IconCanvas.h"
#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;
using engine::Image;

engine::Image Solid(int w, int h, std::uint8_t r) {
  Image img{w, h, {}};
  // Each pass appends one opaque RGBA pixel, so the buffer ends up w * h * 4 bytes long.
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, 0, 0, 255});
  return img;
}

TEST(IconCanvasTest, ShapesHaveSoftEdgesAndSolidInsides) {
  engine::atlas::IconCanvas c(40, 40);
  c.FillCircle(20, 20, 10, Color::FromHex(0x3366CC));
  const Image img = c.ToImage();
  EXPECT_EQ(img.Pixel(20, 20)[3], 255);
  EXPECT_EQ(img.Pixel(20, 20)[2], 0xCC);
  EXPECT_EQ(img.Pixel(2, 2)[3], 0);
  // A pixel the rim crosses is partly covered.
  const int edge = img.Pixel(27, 26)[3];
  // Seen from the centre, this pixel's near corner is (7, 6), about 9.2 away, and its far corner
  // is (8, 7), about 10.6 away, so a radius of 10 passes between them.
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
}

TEST(SpriteAtlasTest, PacksPicturesAndRegistersThemAsSprites) {
  engine::atlas::SpriteAtlas atlas("TestAtlas", 64);
  atlas.Add("a", Solid(30, 20, 10));
  atlas.Add("b", Solid(20, 30, 20), 4, 5, 6, 7);
  atlas.Add("c", Solid(40, 40, 30));  // no room left on the first page
  atlas.Add("huge", Solid(80, 80, 40));
  engine::LogCapture log;
  const auto sprites = atlas.Build();
  EXPECT_TRUE(log.Contains("does not fit"));
  // "huge" is 80 wide and cannot fit a 64 page, so it is logged and left out while the other three
  // are still built.
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(atlas.Pages().size(), 2u);

  for (const auto& s : sprites) {
    const auto registered = engine::Resources::Load<engine::ui::Sprite>("Atlas/" + s->name);
    ASSERT_EQ(registered, s);
    const auto page = engine::Resources::Load<engine::Texture>(s->texture);
    ASSERT_NE(page, nullptr);
    // Sprite rectangles count from the page's lower-left corner; pixels rows from the top.
    const int x = static_cast<int>(s->rect.x);
    // Flips the vertical origin: on a page 64 high, a rectangle with y = 34 and height 30 starts
    // at pixel row 0.
    const int topRow = page->Height() - static_cast<int>(s->rect.y + s->rect.height);
    const auto* px = &page->Pixels()[static_cast<std::size_t>((topRow * page->Width() + x) * 4)];
    // The red value tells which picture landed here, so a swapped or misplaced rectangle shows up.
    EXPECT_EQ(px[0], s->name == "a" ? 10 : s->name == "b" ? 20 : 30) << s->name;
    EXPECT_EQ(px[3], 255);
  }
  const auto b = engine::Resources::Load<engine::ui::Sprite>("Atlas/b");
  // Of the borders 4, 5, 6, 7 given to Add, the first is the left one and the last is the top.
  EXPECT_EQ(b->borderLeft, 4.0f);
  EXPECT_EQ(b->borderTop, 7.0f);
  EXPECT_EQ(b->rect.width, 20.0f);
  EXPECT_EQ(b->rect.height, 30.0f);
}

class SvgTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    // An ofstream does not create folders, so names such as "BoatIcon/1.svg" need theirs made
    // first.
    std::filesystem::create_directories((dir_ / name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it.
    std::ofstream(dir_ / name) << text;
  }
  testing_support::TempDir dir_;
};

constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8">)"
    R"(<rect width="10" height="8" fill="#FF0000"/></svg>)";

TEST_F(SvgTest, RasterisesAtItsSizeTimesTheScale) {
  Write("red.svg", kRedSquare);
  const auto img = engine::atlas::RasteriseSvg(dir_ / "red.svg", 2.0f);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 20);
  EXPECT_EQ(img->height, 16);
  const auto* p = img->Pixel(5, 5);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[3], 255);
}

TEST_F(SvgTest, BrokenFilesAreOneErrorLineEach) {
  Write("broken.svg", "<svg");
  engine::LogCapture log;
  EXPECT_FALSE(engine::atlas::RasteriseSvg(dir_ / "broken.svg").has_value());
  EXPECT_FALSE(engine::atlas::RasteriseSvg(dir_ / "missing.svg").has_value());
  EXPECT_EQ(log.Count("atlas:"), 2u);
}

TEST_F(SvgTest, AFolderBecomesSpritesNamedByTheirPaths) {
  Write("BoatIcon/1.svg", kRedSquare);
  Write("frame.9.svg", kRedSquare);
  Write("notes.txt", "not a picture");
  engine::atlas::SpriteAtlas atlas("SvgAtlas", 64);
  // Only the two .svg files count; notes.txt is passed over.
  EXPECT_EQ(engine::atlas::AddSvgFolder(atlas, dir_.Path()), 2);
  atlas.Build();
  EXPECT_NE(engine::Resources::Load<engine::ui::Sprite>("Atlas/BoatIcon/1"), nullptr);
  const auto frame = engine::Resources::Load<engine::ui::Sprite>("Atlas/frame");
  ASSERT_NE(frame, nullptr);
  // The square is 10 by 8, so 8 / 4 gives 2. The ".9" in the file name is not part of the sprite's
  // name.
  EXPECT_EQ(frame->borderLeft, 2.0f);  // a quarter of the smaller side
}

}  // namespace
