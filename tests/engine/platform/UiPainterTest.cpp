#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/platform/UiPainter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Node;
namespace ui = engine::ui;

ui::Image* Box(Node& parent, const char* name, engine::Vector2 pos, engine::Vector2 size,
               Color color) {
  Node* n = parent.CreateChild(name);
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  auto* img = n->AddComponent<ui::Image>();
  img->color = color;
  return img;
}

class UiPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Screen::SetSize(200, 100);
    engine_.RegisterScene("UI", 0, [](engine::Scene&) {});
    engine_.LoadScene("UI");
    engine_.RunFrame(0.02f);
    root_ = engine_.ActiveScene()->CreateRoot("Canvas");
    ui::RectTransform::Of(*root_);
    root_->AddComponent<ui::Canvas>();
  }
  engine::CanvasDrawList Paint() {
    engine::CanvasDrawList list;
    engine::platform::UiPainter::PaintCanvases(list);
    return list;
  }
  engine::Engine engine_;
  Node* root_ = nullptr;
};

TEST_F(UiPainterTest, PlacesGraphicsInSurfacePixelsInDrawingOrder) {
  Box(*root_, "Back", {0, 0}, {200, 100}, Color::FromHex(0x102030));
  Box(*root_, "Front", {10, 20}, {30, 40}, Color::FromHex(0xFF0000));
  const auto list = Paint();
  ASSERT_EQ(list.Commands().size(), 1u);  // plain colours share one draw
  ASSERT_EQ(list.Vertices().size(), 8u);
  // Screen y grows upwards, surface y downwards: the front box's top is 100 - (20 + 40).
  const auto& v = list.Vertices()[4];
  EXPECT_FLOAT_EQ(v.x, 10.0f);
  EXPECT_FLOAT_EQ(v.y, 40.0f);
  EXPECT_EQ(v.color, Color::FromHex(0xFF0000));
}

TEST_F(UiPainterTest, MasksClipGroupsFadeAndTheGreyMaterialDesaturates) {
  ui::Image* panel = Box(*root_, "Panel", {50, 10}, {100, 50}, Color::white());
  panel->node().AddComponent<ui::Mask>()->showMaskGraphic = false;
  panel->node().AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  ui::Image* inner = Box(panel->node(), "Inner", {0, 0}, {300, 300}, Color::white());
  inner->SetMaterialName("Mat/Gray");
  const auto list = Paint();
  ASSERT_EQ(list.Commands().size(), 1u);  // the mask's own graphic is hidden
  const auto& c = list.Commands()[0];
  EXPECT_TRUE(c.clipped);
  EXPECT_TRUE(c.grey);
  EXPECT_FLOAT_EQ(c.clip.x, 50.0f);
  EXPECT_FLOAT_EQ(c.clip.y, 40.0f);
  EXPECT_FLOAT_EQ(c.clip.width, 100.0f);
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.5f);
}

TEST_F(UiPainterTest, FilledImagesShowTheirFillAmount) {
  ui::Image* bar = Box(*root_, "Bar", {0, 0}, {100, 20}, Color::white());
  bar->type = ui::Image::Type::Filled;
  bar->fillMethod = ui::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  ui::Image* dial = Box(*root_, "Dial", {120, 0}, {40, 40}, Color::white());
  dial->type = ui::Image::Type::Filled;
  dial->fillMethod = ui::Image::FillMethod::Radial360;
  dial->SetFillAmount(0.5f);
  const auto list = Paint();
  // The bar: one quad a quarter as wide.
  EXPECT_FLOAT_EQ(list.Vertices()[1].x - list.Vertices()[0].x, 25.0f);
  // The dial: a fan from its centre covering the right half (clockwise from the bottom: left).
  float minX = 1e9f, maxX = -1e9f;
  for (std::size_t i = 4; i < list.Vertices().size(); ++i) {
    minX = std::min(minX, list.Vertices()[i].x);
    maxX = std::max(maxX, list.Vertices()[i].x);
  }
  EXPECT_NEAR(maxX, 140.0f, 0.01f);  // centre line
  EXPECT_NEAR(minX, 120.0f, 0.01f);  // left edge: the sweep from the bottom goes left first
}

TEST_F(UiPainterTest, TextsBecomeLaidOutLinesWithRunColours) {
  Node* n = root_->CreateChild("Label");
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetSizeDelta({200, 50});
  auto* text = n->AddComponent<ui::Text>();
  text->fontSize = 20;
  text->SetText("Gold <color=#FFC53D>+25</color>");
  const auto list = Paint();
  ASSERT_EQ(list.Texts().size(), 1u);
  const auto& t = list.Texts()[0];
  ASSERT_EQ(t.lines.size(), 1u);
  ASSERT_EQ(t.lines[0].size(), 2u);
  EXPECT_EQ(t.lines[0][1].text, "+25");
  EXPECT_EQ(t.lines[0][1].color, Color::FromHex(0xFFC53D));
  EXPECT_EQ(t.horizontal, engine::TextAlign::Start);
  EXPECT_EQ(t.vertical, engine::TextAlign::Start);
}

}  // namespace
