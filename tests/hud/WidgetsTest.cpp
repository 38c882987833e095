/*
 * Tests three small widgets on an otherwise empty canvas, without the game page. Each test builds
 * its nodes under the canvas, calls the widget directly and steps the harness's clock to see where
 * an animation begins and ends. The device tier and the event centre are shared by the whole
 * process, so the fixture resets both around the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventCenter.h"
#include "data/Utils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "hud/widgets/ButtonClickScaleEffect.h"
#include "hud/widgets/FadeOutWidget.h"
#include "hud/widgets/PopupWidget.h"
#include "support/harness/Harness.h"

namespace {

// The widgets on a bare canvas.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_.RegisterScene("Widgets", 0, [](engine::Scene& scene) {
      engine::Node* canvas = scene.CreateRoot("Canvas");
      engine::ui::RectTransform::Of(*canvas);
      canvas->AddComponent<engine::ui::Canvas>();
    });
    ASSERT_TRUE(harness_.Boot("Widgets"));
    canvas_ = harness_.Find("Canvas");
    // Done after the boot, so a test starts with no listeners left from it or from earlier tests.
    Orvane::EventCenter::Clear();
  }
  void TearDown() override {
    // The popup test changes this static value; putting it back here works even when an assertion
    // ends that test early.
    Orvane::Utils::PhoneType = 0;
    Orvane::EventCenter::Clear();
  }
  engine::Node* Child(const char* name) {
    engine::Node* n = canvas_->CreateChild(name);
    engine::ui::RectTransform::Of(*n);
    return n;
  }

  testing_support::Harness harness_;
  engine::Node* canvas_ = nullptr;
};

TEST_F(WidgetsTest, APopupAnimatesOnAHighTierDeviceAndShowsAtOnceElsewhere) {
  for (int tier : {0, 2}) {
    SCOPED_TRACE(tier);
    Orvane::Utils::PhoneType = tier;
    engine::Node* popup = Child("Popup");
    auto* widget = popup->AddComponent<Orvane::PopupWidget>();
    engine::Node* bg = popup->CreateChild("Bg");
    // The widget's parts are wired by hand, and this has to happen before Show, which moves the
    // centre and sets the background's alpha.
    widget->bgImage = bg->AddComponent<engine::ui::Image>();
    engine::Node* centre = popup->CreateChild("Centre");
    widget->popupCenterRect = engine::ui::RectTransform::Of(*centre);
    // Starting inactive makes the check after Show prove that Show itself activates the node.
    popup->SetActive(false);
    widget->Show(1.0f);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_TRUE(widget->showing);
    // Both values are read before any step, so they are what Show sets immediately: the
    // animation's start on tier 0 and the final state on tier 2.
    const float y = widget->popupCenterRect->AnchoredPosition().y;
    const float alpha = widget->bgImage->color.a;
    if (tier == 0) {
      EXPECT_FLOAT_EQ(y, -400.0f);
      EXPECT_FLOAT_EQ(alpha, 0.0f);
      // The delay of 1 s passed to Show plus 0.4 s for the animation itself.
      harness_.StepSeconds(1.4);
      EXPECT_NEAR(widget->popupCenterRect->AnchoredPosition().y, 0.0f, 0.01f);
      EXPECT_NEAR(widget->bgImage->color.a, 0.8f, 0.01f);
    } else {
      // The delay is ignored: the final state at once.
      EXPECT_FLOAT_EQ(y, 0.0f);
      EXPECT_FLOAT_EQ(alpha, 0.8f);
    }
    // Closing is immediate on both tiers, so no step is needed before the checks.
    widget->Close();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(widget->showing);
  }
}

TEST_F(WidgetsTest, AFadedOutElementStaysActiveAtAlphaZero) {
  engine::Node* panel = Child("Panel");
  auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
  auto* fade = panel->AddComponent<Orvane::FadeOutWidget>();
  fade->Show();
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  harness_.StepSeconds(0.3);
  EXPECT_NEAR(group->alpha, 1.0f, 0.01f);
  fade->Hide();
  harness_.StepSeconds(0.4);
  EXPECT_NEAR(group->alpha, 0.0f, 0.01f);
  // Hiding works through the group's alpha alone, so code that asks whether the node is active
  // still gets true.
  EXPECT_TRUE(panel->ActiveInHierarchy());
}

TEST_F(WidgetsTest, APressedButtonGrowsAndPlaysTheTapEffectOnlyWhenAsked) {
  engine::Node* button = Child("Button");
  auto* effect = button->AddComponent<Orvane::ButtonClickScaleEffect>();
  std::vector<engine::Vector3> played;
  auto listening = Orvane::EventCenter::AddListener<engine::Vector3>(
      Orvane::EGameEvent::BtnClickEffectPlay,
      [&](const engine::Vector3& p) { played.push_back(p); });
  engine::ui::PointerEventData data;
  effect->OnPointerDown(data);
  // Three steps of 0.02 s, enough for the scale to reach 1.04, and the same again for the way back
  // to 1.
  harness_.StepSeconds(0.06);
  EXPECT_NEAR(button->LocalScale().x, 1.04f, 1e-3f);
  effect->OnPointerUp(data);
  harness_.StepSeconds(0.06);
  EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(played.empty());
  effect->IsNeedClickEffect = true;
  effect->OnPointerDown(data);
  // The effect is announced on the press itself, before any step, and a count of one confirms that
  // the earlier press added nothing.
  EXPECT_EQ(played.size(), 1u);
}

}  // namespace
