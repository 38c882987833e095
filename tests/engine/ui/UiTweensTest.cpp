/*
 * Checks that UI tweens reach their end values, can be killed through the node that owns them, and
 * stop when the element is destroyed. Each test starts tweens on elements under canvasNode_, lets
 * Run draw frames, and reads the fields the tween writes. The values move while frames run, so
 * each check depends on the Run calls before it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace ui_test {
namespace {

using engine::ui::AnchorPos;
using engine::ui::AnchorPosX;
using engine::ui::ColorTo;
using engine::ui::Fade;
using engine::ui::FillAmount;

class UiTweensTest : public UiFixture {
 protected:
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed steps: Run(0.1f) makes five Frame() calls
    // and not a sixth when t lands just under 0.1.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) Frame();
  }
};

TEST_F(UiTweensTest, FadesColoursAndFillsReachTheirEndValues) {
  auto* image = Hittable(*canvasNode_, "Mask", {10.0f, 10.0f});
  auto* text =
      Element(*canvasNode_, "Label", {10.0f, 10.0f})->node().AddComponent<engine::ui::Text>();
  auto* group = canvasNode_->AddComponent<engine::ui::CanvasGroup>();
  image->type = engine::ui::Image::Type::Filled;
  Fade(*image, 0.8f, 0.3f);
  ColorTo(*text, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0.3f);
  Fade(*group, 0.0f, 0.2f);
  FillAmount(*image, 0.25f, 0.3f);
  Run(0.1f);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(image->color.a, 0.8f);
  EXPECT_EQ(text->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(UiTweensTest, AnchoredPositionTweensBelongToTheNode) {
  RectTransform* panel = Element(*canvasNode_, "Panel", {100.0f, 100.0f}, {0.0f, -400.0f});
  AnchorPos(*panel, {0.0f, 0.0f}, 0.3f);
  Run(0.4f);
  EXPECT_EQ(panel->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
  AnchorPosX(*panel, -270.0f, 1.0f);
  Run(0.5f);
  // Only the unfinished X tween is counted: the first one ended during Run(0.4f).
  EXPECT_EQ(engine::tween::Kill(panel->node()), 1);
  const float stoppedAt = panel->AnchoredPosition().x;
  EXPECT_LT(stoppedAt, 0.0f);
  EXPECT_GT(stoppedAt, -270.0f);
  Run(1.0f);
  EXPECT_EQ(panel->AnchoredPosition().x, stoppedAt);
}

TEST_F(UiTweensTest, ATweenOfADestroyedElementStops) {
  auto* image = Hittable(*canvasNode_, "Gone", {10.0f, 10.0f});
  auto tween = Fade(*image, 0.0f, 1.0f);
  engine::Node::DestroyImmediate(image->GetNode());
  Run(0.1f);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace ui_test
