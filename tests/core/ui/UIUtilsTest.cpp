/*
 * Tests pop-up animations, the fitting and shifting of page parts by screen size, and the check
 * whether a point is on screen. The pop-up tests share a fixture with a plain scene, while the
 * layout tests build a scaled canvas, because fitting depends on the screen's height in canvas
 * units. Time and layout advance only when a test runs frames. The phone tier and the screen size
 * are static: TearDown resets the tier, and the tests that change the size end at 1080 × 1920.
 */
#include <gtest/gtest.h>

#include "core/ui/ScreenFit.h"
#include "core/ui/ScreenShift.h"
#include "core/ui/UIUtils.h"
#include "data/Utils.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class UIUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Popup", 0, [](engine::Scene& scene) {
      engine::Node* root = scene.CreateRoot("Root");
      engine::ui::RectTransform::Of(*root);
      engine::ui::RectTransform::Of(*root->CreateChild("Center"));
      root->CreateChild("Mask")->AddComponent<engine::ui::Image>();
    });
    engine_.LoadScene("Popup");
    engine_.RunFrame(0.02f);
    // The nodes are built when the scene loads, so they can be looked up by path only after that
    // frame.
    center_ = engine_.Find("Root/Center");
    mask_ = engine_.Find("Root/Mask")->GetComponent<engine::ui::Image>();
  }
  void TearDown() override { Orvane::Utils::PhoneType = 0; }

  engine::Engine engine_;
  engine::Node* center_ = nullptr;
  engine::ui::Image* mask_ = nullptr;
};

TEST_F(UIUtilsTest, ALowTierDeviceShowsThePopupInItsFinalStateAtOnce) {
  Orvane::Utils::PhoneType = 2;
  // No frame is run in this test, so the expected values must be set by the call itself, and the
  // 0.2 second delay plays no part.
  Orvane::UIUtils::PopupScaleToCenter(*center_, *mask_, 0.2f);
  EXPECT_FLOAT_EQ(center_->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(mask_->color.a, 0.5f);
  Orvane::UIUtils::PopupUpButtomToCenter(*center_, *mask_, 0.2f);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*center_)->AnchoredPosition().y, 0.0f);
  // This pop-up darkens the mask to 0.8 where the first one stopped at 0.5, so the value shows
  // that the second call took effect.
  EXPECT_FLOAT_EQ(mask_->color.a, 0.8f);
}

TEST_F(UIUtilsTest, AHighTierDeviceAnimatesThePopupAfterTheDelay) {
  Orvane::Utils::PhoneType = 0;
  Orvane::UIUtils::PopupScaleToCenter(*center_, *mask_, 0.2f);
  // The starting state is set by the call, before the delay begins, so the popup doesn't show at
  // full size while it waits.
  EXPECT_FLOAT_EQ(center_->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(mask_->color.a, 0.0f);
  // Five frames make 0.1 seconds, half the delay, so the scale is still 0. The thirty after that
  // bring the total to 0.7 seconds, past both delay and animation.
  for (int i = 0; i < 5; ++i) engine_.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(center_->LocalScale().x, 0.0f);
  for (int i = 0; i < 30; ++i) engine_.RunFrame(0.02f);
  EXPECT_NEAR(center_->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(mask_->color.a, 0.5f, 1e-4f);
}

// A canvas laid out for the 1080 × 1920 portrait reference, as the game's are.
engine::Node* PortraitCanvas(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("Canvas");
  engine::ui::RectTransform::Of(*root);
  root->AddComponent<engine::ui::Canvas>();
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->referenceResolution = {1080.0f, 1920.0f};
  // Width and height weigh equally, so the scale is the root of the product of both ratios. For
  // 960 × 540 that is 960/1080 times 540/1920, or 0.25, giving 0.5 and a canvas of 1920 × 1080
  // units.
  scaler->matchWidthOrHeight = 0.5f;
  return root;
}

// A window laid out for a portrait phone keeps its size there and is drawn smaller on a screen
// too short for it (a landscape window): the pop-up grows it to the size that fits, and a resize
// while it is open fits it again.
TEST(UIUtilsFit, WhatIsTooTallForTheScreenIsScaledToFitAndRefitsOnResize) {
  engine::Engine engine;
  engine.RegisterScene("Window", 0, [](engine::Scene& scene) {
    engine::Node* root = PortraitCanvas(scene);
    engine::ui::RectTransform::Of(*root->CreateChild("Panel"))->SetSizeDelta({980.0f, 1560.0f});
    root->CreateChild("Mask")->AddComponent<engine::ui::Image>();
  });
  engine::input::Screen::SetSize(540, 960);
  engine.LoadScene("Window");
  engine.RunFrame(0.02f);
  engine::Node& panel = *engine.Find("Canvas/Panel");
  auto& mask = *engine.Find("Canvas/Mask")->GetComponent<engine::ui::Image>();
  // Plays a whole pop-up, with no delay and 0.6 seconds of frames, and returns the scale it
  // settles at.
  auto popUp = [&] {
    Orvane::UIUtils::PopupScaleToCenter(panel, mask, 0.0f);
    for (int i = 0; i < 30; ++i) engine.RunFrame(0.02f);
    return panel.LocalScale().x;
  };
  EXPECT_NEAR(popUp(), 1.0f, 1e-4f);
  // 960 × 540 shows a canvas of 1920 × 1080 units: the panel and its margin need 1760.
  engine::input::Screen::SetSize(960, 540);
  // The margin is 1760 less 1560, or 200, which leaves 880 / 1560, about 0.564. The width of 980
  // fits easily into 1920, so the height decides.
  const float landscape = (1080.0f - Orvane::ScreenFit::kMarginHeight) / 1560.0f;
  EXPECT_NEAR(popUp(), landscape, 1e-3f);
  engine::input::Screen::SetSize(540, 960);
  engine.RunFrame(0.02f);
  // 1920 units less the margin would allow a scale of about 1.1, but a panel is never drawn larger
  // than it was laid out. One frame after the resize is enough, without another pop-up.
  EXPECT_NEAR(panel.LocalScale().x, 1.0f, 1e-4f);
  engine::input::Screen::SetSize(960, 540);
  engine.RunFrame(0.02f);
  EXPECT_NEAR(panel.LocalScale().x, landscape, 1e-3f);

  // A part of the page with its own margins fits from its first frame, with no pop-up.
  engine::Node& column = *panel.Parent()->CreateChild("Column");
  engine::ui::RectTransform::Of(column)->SetSizeDelta({140.0f, 800.0f});
  auto* fit = column.AddComponent<Orvane::ScreenFit>();
  // Set before the component's first frame, so the first fit already uses it: 564 / 800 gives
  // 0.705.
  fit->marginHeight = 516.0f;
  engine.RunFrame(0.02f);
  EXPECT_NEAR(column.LocalScale().y, (1080.0f - 516.0f) / 800.0f, 1e-3f);
  engine::input::Screen::SetSize(540, 960);
  engine.RunFrame(0.02f);
  EXPECT_NEAR(column.LocalScale().y, 1.0f, 1e-4f);
  engine::input::Screen::SetSize(1080, 1920);
}

// A part of the page that would meet another on a short screen stands aside there, and back
// where it was laid out once the screen is tall again.
TEST(UIUtilsFit, APartStandsAsideOnAShortScreenOnly) {
  engine::Engine engine;
  engine.RegisterScene("Page", 0, [](engine::Scene& scene) {
    engine::Node* root = PortraitCanvas(scene);
    engine::Node* part = root->CreateChild("Part");
    engine::ui::RectTransform::Of(*part)->SetAnchoredPosition({10.0f, 16.0f});
    auto* shift = part->AddComponent<Orvane::ScreenShift>();
    // Compared with the canvas height in units, not with pixels: up to this height the part moves
    // by shift, above it the part stays where it was laid out.
    shift->tallest = 1170.0f;
    shift->shift = {310.0f, 0.0f};
  });
  engine::input::Screen::SetSize(540, 960);
  engine.LoadScene("Page");
  engine.RunFrame(0.02f);
  engine::Node& part = *engine.Find("Canvas/Part");
  auto at = [&] { return engine::ui::RectTransform::Of(part)->AnchoredPosition(); };
  // In canvas units the heights are 1920, 1080, 1440, 1080 and 1920. Only 1080 is below 1170, so x
  // becomes 10 + 310 = 320 there. Tall and short alternate to show that the shift is undone and
  // doesn't add up.
  struct Case {
    int width, height;
    float x;
  } cases[] = {{540, 960, 10.0f},
               {960, 540, 320.0f},
               {900, 900, 10.0f},
               {1920, 1080, 320.0f},
               {1080, 1920, 10.0f}};
  for (const Case& c : cases) {
    engine::input::Screen::SetSize(c.width, c.height);
    engine.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(at().x, c.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(at().y, 16.0f) << c.width << "x" << c.height;
  }
}

TEST(UIUtilsVisibility, AcceptsPointsWithinHalfTheScreenWidenedSideways) {
  engine::input::Screen::SetSize(1081, 1920);
  // Half the width is about 540, so 540 is inside and 541 outside, and an offset of 50 moves the
  // limit to take in 590. The offset doesn't help vertically: 961 stays outside the half height of
  // 960, while -960 lies on the edge and counts as visible.
  struct Case {
    float x, y, offset;
    bool visible;
  } cases[] = {{540, 960, 0, true}, {541, 0, 0, false},  {590, 0, 50, true},
               {-590, 0, 50, true}, {0, 961, 50, false}, {0, -960, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Orvane::UIUtils::GetIsUIVisible(c.x, c.y, c.offset), c.visible)
        << c.x << "," << c.y << " offset " << c.offset;
  }
  engine::input::Screen::SetSize(1080, 1920);
}

}  // namespace
