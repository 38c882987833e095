/*
 * Checks how the canvas scale is computed and how anchors, pivots, offsets and parent scale turn
 * into screen rectangles. The scaler tests call ComputeScaleFactor() on a bare object; the others
 * build elements on the fixture's canvas and compare ScreenRect() with values worked out by hand.
 * After a change of window size a test runs a frame before it reads rectangles, so that the canvas
 * can take up the new size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace ui_test {
namespace {

using engine::input::Screen;
using engine::ui::CanvasScaler;

// A window size, the blend between width (0) and height (1), and the scale expected from them.
struct ScalerCase {
  int width;
  int height;
  float match;
  float expected;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, ScaleFollowsWidthHeightOrTheirLogBlend) {
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = GetParam().match;
  const Vector2 screen{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  EXPECT_NEAR(scaler.ComputeScaleFactor(screen), GetParam().expected, 1e-5f);
}

// Scales are relative to 1080 × 1920, so matching height at 2400 gives 2400 / 1920 = 1.25. In the
// last case the ratios are 2 and 0.5; their logarithms cancel and give 1, where a plain average
// would give 1.25.
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasScalerTest,
                         ::testing::Values(ScalerCase{1080, 1920, 0.0f, 1.0f},
                                           ScalerCase{540, 960, 0.0f, 0.5f},
                                           ScalerCase{540, 960, 1.0f, 0.5f},
                                           ScalerCase{1080, 2400, 0.0f, 1.0f},
                                           ScalerCase{1080, 2400, 1.0f, 1.25f},
                                           // twice as wide, half as high: cancels at 0.5
                                           ScalerCase{2160, 960, 0.5f, 1.0f}));

TEST(CanvasScalerConstant, ConstantPixelSizeUsesTheScaleFactor) {
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.0f;
  // The odd screen size must not influence the result in this mode.
  EXPECT_EQ(scaler.ComputeScaleFactor({123.0f, 456.0f}), 2.0f);
}

class RectLayoutTest : public UiFixture {
 protected:
  // A 200 × 100 element pinned 20 units in from the canvas's top-right corner, and a bar
  // stretched along the bottom edge, 150 high with 10 units of margin left and right.
  void Build() {
    corner_ = Element(*canvasNode_, "Corner", {200.0f, 100.0f});
    corner_->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner_->SetPivot({1.0f, 1.0f});
    corner_->SetAnchoredPosition({-20.0f, -20.0f});
    bar_ = Element(*canvasNode_, "Bar", {0.0f, 0.0f});
    bar_->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar_->SetPivot({0.5f, 0.0f});
    // With the anchors on the left and right edges, the offsets are margins from those edges,
    // which is why the right one is negative.
    bar_->SetOffsetMin({10.0f, 0.0f});
    bar_->SetOffsetMax({-10.0f, 150.0f});
  }
  RectTransform* corner_ = nullptr;
  RectTransform* bar_ = nullptr;
};

TEST_F(RectLayoutTest, AnchorsAndScalerPlaceElementsAtTwoWindowSizes) {
  Build();
  // Reference size: canvas units are pixels.
  ExpectRect(corner_->ScreenRect(), {860.0f, 1800.0f, 200.0f, 100.0f});
  ExpectRect(bar_->ScreenRect(), {10.0f, 0.0f, 1060.0f, 150.0f});

  // Half-size window: everything scales by one half.
  Screen::SetSize(540, 960);
  Frame();
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 0.5f);
  ExpectRect(corner_->ScreenRect(), {430.0f, 900.0f, 100.0f, 50.0f});
  ExpectRect(bar_->ScreenRect(), {5.0f, 0.0f, 530.0f, 75.0f});

  // A taller window matched on width: the canvas grows taller, the corner keeps to the top.
  Screen::SetSize(1080, 2400);
  Frame();
  ExpectRect(corner_->ScreenRect(), {860.0f, 2280.0f, 200.0f, 100.0f});
  ExpectRect(bar_->ScreenRect(), {10.0f, 0.0f, 1060.0f, 150.0f});
}

TEST_F(RectLayoutTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
  Build();
  // Size delta is the size minus the distance between the anchors: 1060 − 1080 = −20 across. Up
  // the screen the anchors coincide, so it is the full 150.
  EXPECT_EQ(bar_->SizeDelta(), (Vector2{-20.0f, 150.0f}));
  EXPECT_EQ(bar_->OffsetMin(), (Vector2{10.0f, 0.0f}));
  EXPECT_EQ(bar_->OffsetMax(), (Vector2{-10.0f, 150.0f}));
  // The lower-left corner relative to the anchor: −20 − 200 = −220 and −20 − 100 = −120, as the
  // pivot is the upper-right corner.
  EXPECT_EQ(corner_->OffsetMin(), (Vector2{-220.0f, -120.0f}));
}

TEST_F(RectLayoutTest, MovingTheNodeDirectlyBecomesTheAnchoredPosition) {
  Build();
  Node& n = corner_->node();
  // Moves the node below the layout's level; the shift has to end up in the anchored position, −20
  // − 100 = −120, or the next layout would undo it.
  n.SetLocalPosition(n.LocalPosition() + engine::Vector3{-100.0f, 0.0f, 0.0f});
  EXPECT_EQ(corner_->AnchoredPosition(), (Vector2{-120.0f, -20.0f}));
  // And it stays anchored to the corner when the canvas changes size.
  Screen::SetSize(1080, 2400);
  Frame();
  ExpectRect(corner_->ScreenRect(), {760.0f, 2280.0f, 200.0f, 100.0f});
}

TEST_F(RectLayoutTest,
       ADetachedTreeKeepsItsAnchorsWhenAttachedAndReparentingCanKeepTheScreenPlace) {
  // Built off-scene, as prefab factories do: a badge pinned to the top-right corner.
  auto detached = std::make_unique<Node>("Window");
  RectTransform::Of(*detached)->Stretch();
  RectTransform* badge = Element(*detached, "Badge", {100.0f, 100.0f});
  badge->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  badge->SetPivot({1.0f, 1.0f});
  badge->SetAnchoredPosition({0.0f, 0.0f});
  // Ownership passes to the canvas node, but the node itself is not copied, so badge stays valid.
  // The tree had no canvas until now, and its anchors are resolved against the real size here.
  canvasNode_->AddChild(std::move(detached), false);
  ExpectRect(badge->ScreenRect(), {980.0f, 1820.0f, 100.0f, 100.0f});

  // Moved under a small panel keeping its place on screen.
  RectTransform* panel = Element(*canvasNode_, "Panel", {200.0f, 200.0f}, {-200.0f, -300.0f});
  badge->node().SetParent(panel->GetNode(), true);
  ExpectRect(badge->ScreenRect(), {980.0f, 1820.0f, 100.0f, 100.0f});
  // The anchors stay at the parent's upper-right corner, now the panel's at (440, 760). The
  // badge's own corner is still at (1080, 1920), which leaves (640, 1160).
  EXPECT_EQ(badge->AnchoredPosition(), (Vector2{640.0f, 1160.0f}));
}

TEST_F(RectLayoutTest, ScaledAndNestedRectanglesMapScreenPointsBothWays) {
  RectTransform* panel = Element(*canvasNode_, "Panel", {400.0f, 400.0f});
  panel->node().SetLocalScale({0.5f, 0.5f, 1.0f});
  RectTransform* child = Element(panel->node(), "Child", {100.0f, 100.0f}, {100.0f, 0.0f});
  // The parent's scale halves both offset and size: the centre lies 50 pixels right of 540, at
  // 590, and the 50 pixel square starts at 565.
  ExpectRect(child->ScreenRect(), {540.0f + 25.0f, 960.0f - 25.0f, 50.0f, 50.0f});
  // The child's centre on screen maps back to its local origin, since its pivot is in the middle.
  const Vector2 local = child->ScreenToLocal({590.0f, 960.0f});
  EXPECT_NEAR(local.x, 0.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  // One pixel inside the left edge at 565; the next point lies one pixel outside it.
  EXPECT_TRUE(child->ContainsScreenPoint({566.0f, 936.0f}));
  EXPECT_FALSE(child->ContainsScreenPoint({564.0f, 936.0f}));
}

TEST_F(RectLayoutTest, SetNativeSizeTakesTheSpritePixels) {
  auto* image = Hittable(*canvasNode_, "Icon", {10.0f, 10.0f});
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "coin";
  sprite->rect = {0.0f, 0.0f, 64.0f, 48.0f};
  image->SetSprite(sprite);
  image->SetNativeSize();
  // The sprite's 64 × 48 replaces the 10 × 10 the element was made with.
  EXPECT_EQ(image->Rectangle().Size(), (Vector2{64.0f, 48.0f}));
  EXPECT_EQ(image->SpriteName(), "coin");
}

}  // namespace
}  // namespace ui_test
