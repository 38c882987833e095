/*
 * Builds small node trees on the fixture's canvas and checks the order in which graphics are
 * collected, drawn and hit, and how text is measured and wrapped. Order follows the hierarchy
 * within a canvas and sortingOrder between root canvases. The text metric is installed globally,
 * so the test that replaces it also has to take it out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace ui_test {
namespace {

using engine::ui::Canvas;
using engine::ui::Graphic;

// Turns graphics into node names, so that a failed comparison prints something readable.
std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
  std::vector<std::string> out;
  for (const Graphic* g : graphics) out.push_back(g->node().Name());
  return out;
}

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, GraphicsAreCollectedInHierarchyOrderSkippingHiddenOnes) {
  Node& panel = Hittable(*canvasNode_, "Panel", {500.0f, 500.0f})->node();
  Hittable(panel, "Icon", {50.0f, 50.0f});
  Hittable(panel, "Off", {50.0f, 50.0f})->node().SetActive(false);
  Hittable(panel, "Disabled", {50.0f, 50.0f})->SetEnabled(false);
  Hittable(*canvasNode_, "Top", {50.0f, 50.0f});
  std::vector<Graphic*> graphics;
  canvas_->CollectGraphics(graphics);
  EXPECT_EQ(Names(graphics), (std::vector<std::string>{"Panel", "Icon", "Top"}));
}

TEST_F(CanvasTest, AHigherSortingOrderCanvasIsDrawnLaterAndHitFirst) {
  Hittable(*canvasNode_, "Below", {100.0f, 100.0f});
  Node* popup = scene().CreateRoot("Popup");
  RectTransform::Of(*popup);
  popup->AddComponent<Canvas>()->sortingOrder = 10;
  Hittable(*popup, "Above", {100.0f, 100.0f});
  // The popup canvas came later; lowering its order puts it below.
  EXPECT_EQ(Canvas::RootCanvases().back()->node().Name(), "Popup");
  // Both graphics lie under this point, so the sorting order alone decides which is hit.
  EXPECT_EQ(events_->Raycast({540.0f, 960.0f}).node->Name(), "Above");
  popup->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(Canvas::RootCanvases().front()->node().Name(), "Popup");
  EXPECT_EQ(events_->Raycast({540.0f, 960.0f}).node->Name(), "Below");
  EXPECT_EQ(Canvas::RootCanvasOf(*popup->Find("Above")), popup->GetComponent<Canvas>());
}

// Twice the headless advance, as a renderer with wider glyphs would measure.
class WideMetrics : public engine::ui::TextMetrics {
 public:
  float Advance(char32_t, float fontSize) const override { return 1.1f * fontSize; }
  float LineHeight(float fontSize) const override { return fontSize; }
};

TEST_F(CanvasTest, AnInstalledTextMetricReplacesTheHeadlessOne) {
  auto* text =
      Element(*canvasNode_, "Label", {100.0f, 40.0f})->node().AddComponent<engine::ui::Text>();
  text->fontSize = 20;
  text->SetText("abcd");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 44.0f);
  engine::ui::TextMetrics::Install(std::make_unique<WideMetrics>());
  // The text is unchanged, yet its width follows the new metric: 4 * 1.1 * 20 = 88. A fifth
  // character makes 110, which no longer fits in 100 and wraps.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 88.0f);
  EXPECT_EQ(text->Layout().lines.size(), 1u);  // 88 fits in 100
  text->SetText("abcde");
  EXPECT_EQ(text->Layout().lines.size(), 2u);
  // Installing null brings the headless metric back: five characters at 11 each are 55.
  engine::ui::TextMetrics::Install(nullptr);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 55.0f);
}

}  // namespace
}  // namespace ui_test
