/*
 * Tests the harness on a small menu scene built in code, where a button raises a counter label and
 * writes a log line. The fixture registers the scene and each test boots it, then checks clicks by
 * path, layout at two screen sizes, refusals and frame counts. The last two tests create harnesses
 * of their own, to check what happens to the store and the random source around a harness's
 * lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Storage.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/harness/Harness.h"

namespace {

using engine::Node;
using engine::Vector2;
using engine::ui::RectTransform;
using testing_support::Harness;
using testing_support::HarnessOptions;

// A canvas with a counter label and a button that raises it; a hidden panel.
void BuildMenu(engine::Scene& scene) {
  Node* root = scene.CreateRoot("UIRoot");
  RectTransform::Of(*root);
  root->AddComponent<engine::ui::CanvasScaler>();
  root->AddComponent<engine::ui::Canvas>();
  Node* label = root->CreateChild("Count");
  RectTransform::Of(*label)->SetAnchoredPosition({0.0f, 300.0f});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->SetText("0");
  Node* button = root->CreateChild("Plus");
  RectTransform* rt = RectTransform::Of(*button);
  // Anchor and pivot both sit at the bottom-right corner, so the button's centre lies half its
  // size in from that corner. The expected points in the screen-size test depend on this.
  rt->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  rt->SetPivot({1.0f, 0.0f});
  rt->SetSizeDelta({200.0f, 120.0f});
  button->AddComponent<engine::ui::Image>();
  // The handler keeps the raw label pointer, which works because label and button belong to the
  // same scene. It reads the number back from the text, so the label must always hold an integer.
  button->AddComponent<engine::ui::Button>()->AddClickHandler([text] {
    text->SetText(std::to_string(std::stoi(text->GetText()) + 1));
    engine::Log::Info("plus");
  });
  root->CreateChild("Hidden")->SetActive(false);
}

// GoogleTest builds a new fixture per test, so each one gets its own engine, store and log
// capture.
class HarnessTest : public ::testing::Test {
 protected:
  HarnessTest() { harness_.RegisterScene("Menu", 0, BuildMenu); }
  Harness harness_;
};

TEST_F(HarnessTest, BootsAScenePressesNodesByPathAndReadsTexts) {
  ASSERT_TRUE(harness_.Boot("Menu"));
  EXPECT_EQ(harness_.TextAt("UIRoot/Count"), "0");
  EXPECT_TRUE(harness_.ClickNode("UIRoot/Plus"));
  EXPECT_TRUE(harness_.ClickNode("UIRoot/Plus"));
  EXPECT_EQ(harness_.TextAt("UIRoot/Count"), "2");
  EXPECT_EQ(harness_.Logs().Count("plus"), 2u);
}

TEST_F(HarnessTest, NodesAreFoundByPathAtEveryScreenSize) {
  ASSERT_TRUE(harness_.Boot("Menu"));
  // 1080 - 200/2 = 980 across and 120/2 = 60 up.
  EXPECT_EQ(harness_.CenterOf("UIRoot/Plus"), (Vector2{980.0f, 60.0f}));
  harness_.SetScreenSize(540, 960);
  // Half the screen size halves the canvas scale: 540 - 50 = 490 and 30. No frame runs in between,
  // so this also covers the refresh in CenterOf.
  EXPECT_EQ(harness_.CenterOf("UIRoot/Plus"), (Vector2{490.0f, 30.0f}));
  EXPECT_TRUE(harness_.ClickNode("UIRoot/Plus"));
  EXPECT_EQ(harness_.TextAt("UIRoot/Count"), "1");
}

TEST_F(HarnessTest, MissingOrHiddenNodesAreReportedNotPressed) {
  ASSERT_TRUE(harness_.Boot("Menu"));
  EXPECT_FALSE(harness_.ClickNode("UIRoot/Nope"));
  EXPECT_FALSE(harness_.ClickNode("UIRoot/Hidden"));
  // Find returns inactive nodes, so the refused click above comes from the node being hidden, not
  // from it being absent.
  EXPECT_NE(harness_.Find("UIRoot/Hidden"), nullptr);
  EXPECT_FALSE(harness_.IsActive("UIRoot/Hidden"));
  // The button has an image but no label, which reads as none and not as an empty text.
  EXPECT_EQ(harness_.TextAt("UIRoot/Plus"), std::nullopt);
  EXPECT_FALSE(harness_.Boot("NoSuchScene"));
}

TEST_F(HarnessTest, StepsFixedFramesAndSeconds) {
  ASSERT_TRUE(harness_.Boot("Menu"));
  const auto start = engine::Time::FrameCount();
  harness_.StepSeconds(1.0);
  // 1.0 s at the default 0.02 s per frame.
  EXPECT_EQ(engine::Time::FrameCount() - start, 50);
  int polls = 0;
  // The condition is polled before each frame, so it holds at the third poll, after two frames.
  EXPECT_TRUE(harness_.StepUntil([&] { return ++polls == 3; }, 1.0));
  EXPECT_FALSE(harness_.StepUntil([] { return false; }, 0.1));
}

TEST(HarnessStore, RunsOnAFreshMemoryStoreAndRestoresThePreviousOne) {
  engine::Storage::Current().Set("outside", "1");
  {
    Harness h;
    EXPECT_FALSE(engine::Storage::Current().Has("outside"));
    engine::Storage::Current().Set("inside", "1");
    EXPECT_TRUE(h.Store().Has("inside"));
  }
  EXPECT_TRUE(engine::Storage::Current().Has("outside"));
  EXPECT_FALSE(engine::Storage::Current().Has("inside"));
  // The outer store outlives this test, so the key is removed for the tests that follow.
  engine::Storage::Current().Delete("outside");
}

TEST(HarnessSeed, TheSameSeedGivesTheSameRun) {
  std::vector<int> first;
  std::vector<int> second;
  for (auto* out : {&first, &second}) {
    HarnessOptions options;
    options.seed = 7;
    // A new harness for each round seeds the generator again; both lists must then hold the same
    // five numbers.
    Harness h(options);
    for (int i = 0; i < 5; ++i) out->push_back(engine::Random::Range(0, 1000));
  }
  EXPECT_EQ(first, second);
}

}  // namespace
