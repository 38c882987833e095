#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/SoftDisc.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Node;
namespace ui = engine::ui;

Node* Spot(Node& parent, const char* name, engine::Vector2 pos, engine::Vector2 size) {
  Node* n = parent.CreateChild(name);
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return n;
}

ui::Image* Box(Node& parent, const char* name, engine::Vector2 pos, engine::Vector2 size,
               Color color) {
  auto* img = Spot(parent, name, pos, size)->AddComponent<ui::Image>();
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

// A label takes its node's scale (and its parents'): a window drawn at half size has half-size
// text, rasterised at one of a few sizes while a tween grows it; at rest at scale one it is
// rasterised at its own size.
TEST_F(UiPainterTest, TextsTakeTheirNodesScale) {
  Node* panel = root_->CreateChild("Panel");
  ui::RectTransform::Of(*panel)->SetSizeDelta({200, 100});
  Node* n = panel->CreateChild("Label");
  ui::RectTransform::Of(*n)->SetSizeDelta({200, 50});
  auto* text = n->AddComponent<ui::Text>();
  text->fontSize = 20;
  text->SetText("Gold");
  struct Case {
    float scale;
    float fontSize;
    float rasterSize;
  };
  for (const Case& c : {Case{1.0f, 20.0f, 0.0f}, Case{0.5f, 10.0f, 10.0f},
                        Case{0.6f, 12.0f, 20.0f * std::exp2(-0.5f)}, Case{2.0f, 40.0f, 40.0f}}) {
    SCOPED_TRACE(c.scale);
    panel->SetLocalScale(engine::Vector3::one() * c.scale);
    const auto list = Paint();
    ASSERT_EQ(list.Texts().size(), 1u);
    EXPECT_NEAR(list.Texts()[0].fontSize, c.fontSize, 1e-3f);
    EXPECT_NEAR(list.Texts()[0].rasterSize, c.rasterSize, 1e-3f);
    EXPECT_NEAR(list.Texts()[0].box.height, 50.0f * c.scale, 1e-3f);
  }
  // A window popping up from nothing shows no glyphs until they are a pixel high.
  panel->SetLocalScale(engine::Vector3::one() * 0.04f);
  EXPECT_TRUE(Paint().Texts().empty());
}

// The rectangle's corners in surface pixels, in the order a quad is laid out: top left, top
// right, bottom right, bottom left of the upright frame.
std::array<engine::Vector2, 4> FrameCorners(ui::Graphic& g) {
  const auto c = g.Rectangle().WorldCorners();  // lower-left, upper-left, upper-right, lower-right
  const float h = static_cast<float>(engine::input::Screen::Height());
  auto px = [h](engine::Vector3 p) { return engine::Vector2{p.x, h - p.y}; };
  return {px(c[1]), px(c[2]), px(c[3]), px(c[0])};
}

void ExpectAt(const engine::CanvasVertex& v, engine::Vector2 p) {
  EXPECT_NEAR(v.x, p.x, 1e-3f);
  EXPECT_NEAR(v.y, p.y, 1e-3f);
}

// Turned, unevenly scaled and mirrored images draw the quad of their rectangle's corners, with
// the sprite's top-left corner where the rectangle's is, wherever that went.
TEST_F(UiPainterTest, TurnedScaledAndMirroredImagesDrawTheirRectanglesQuad) {
  struct Case {
    float degrees;
    engine::Vector3 scale;
  };
  for (const Case& c : {Case{30.0f, {1, 1, 1}}, Case{90.0f, {2, 0.5f, 1}}, Case{0.0f, {-1, 1, 1}},
                        Case{-135.0f, {1, -1.5f, 1}}}) {
    SCOPED_TRACE(c.degrees);
    ui::Image* img = Box(*root_, "Turned", {60, 20}, {40, 20}, Color::white());
    img->node().SetLocalEulerAngles({0, 0, c.degrees});
    img->node().SetLocalScale(c.scale);
    const auto list = Paint();
    ASSERT_EQ(list.Vertices().size(), 4u);
    const auto corners = FrameCorners(*img);
    for (int i = 0; i < 4; ++i) ExpectAt(list.Vertices()[static_cast<std::size_t>(i)], corners[i]);
    EXPECT_EQ(list.Vertices()[0].u, 0.0f);
    EXPECT_EQ(list.Vertices()[0].v, 0.0f);
    engine::Node::DestroyImmediate(&img->node());
  }
}

// Sliced and filled images and texts turn as a whole: the slices keep the outline, the fan
// stays inside the turned rectangle, the text box maps onto it.
TEST_F(UiPainterTest, SlicedFilledAndTextGraphicsTurnAsAWhole) {
  auto sprite = std::make_shared<ui::Sprite>();
  sprite->rect = {0, 0, 30, 30};
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 10;
  ui::Image* sliced = Box(*root_, "Sliced", {40, 20}, {80, 50}, Color::white());
  sliced->SetSprite(sprite);
  sliced->type = ui::Image::Type::Sliced;
  sliced->node().SetLocalEulerAngles({0, 0, 25});
  auto list = Paint();
  ASSERT_EQ(list.Vertices().size(), 36u);
  const auto corners = FrameCorners(*sliced);
  ExpectAt(list.Vertices()[0], corners[0]);   // top-left slice, its top-left corner
  ExpectAt(list.Vertices()[34], corners[2]);  // bottom-right slice, its bottom-right corner
  engine::Node::DestroyImmediate(&sliced->node());

  ui::Image* dial = Box(*root_, "Dial", {60, 30}, {40, 40}, Color::white());
  dial->type = ui::Image::Type::Filled;
  dial->SetFillAmount(0.7f);
  dial->node().SetLocalEulerAngles({0, 0, 40});
  list = Paint();
  ASSERT_GT(list.Vertices().size(), 10u);
  const ui::Rect local = dial->Rectangle().LocalRect();
  const float h = static_cast<float>(engine::input::Screen::Height());
  for (const auto& v : list.Vertices()) {
    const engine::Vector2 p = dial->Rectangle().ScreenToLocal({v.x, h - v.y});
    EXPECT_GE(p.x, local.xMin() - 1e-3f);
    EXPECT_LE(p.x, local.xMax() + 1e-3f);
    EXPECT_GE(p.y, local.yMin() - 1e-3f);
    EXPECT_LE(p.y, local.yMax() + 1e-3f);
  }
  engine::Node::DestroyImmediate(&dial->node());

  Node* label = root_->CreateChild("Label");
  ui::RectTransform::Of(*label)->SetSizeDelta({80, 30});
  label->AddComponent<ui::Text>()->SetText("Spin");
  label->SetLocalEulerAngles({0, 0, -60});
  list = Paint();
  ASSERT_EQ(list.Texts().size(), 1u);
  const auto& t = list.Texts()[0];
  EXPECT_FALSE(t.transform.IsIdentity());
  EXPECT_NEAR(t.box.width, 80.0f, 1e-3f);
  const auto textCorners = FrameCorners(*label->GetComponent<ui::Text>());
  const engine::Vector2 topLeft = t.transform.Apply(t.box.x, t.box.y);
  const engine::Vector2 bottomRight =
      t.transform.Apply(t.box.x + t.box.width, t.box.y + t.box.height);
  EXPECT_NEAR(topLeft.x, textCorners[0].x, 1e-3f);
  EXPECT_NEAR(topLeft.y, textCorners[0].y, 1e-3f);
  EXPECT_NEAR(bottomRight.x, textCorners[2].x, 1e-3f);
  EXPECT_NEAR(bottomRight.y, textCorners[2].y, 1e-3f);
}

// Canvas particles draw in the canvas's order, between what comes before and after them, and
// not in the camera passes.
TEST_F(UiPainterTest, CanvasParticlesDrawInHierarchyOrderAndOnlyInTheCanvas) {
  engine::Random::Seed(5);
  Box(*root_, "Panel", {0, 0}, {200, 100}, Color::FromHex(0x808080));
  Node* burst = Spot(*root_, "Burst", {100, 50}, {0, 0});
  burst->AddComponent<ui::CanvasParticles>();
  engine::particles::EmitterSettings s;
  s.looping = false;
  s.rateOverTime = 0.0f;
  s.burstCount = 8;
  s.emitInPlane = true;
  s.spreadAngle = 180.0f;
  s.startSpeed = 0.0f;
  s.startSize = 10.0f;
  burst->AddComponent<engine::particles::ParticleEmitter>(s);
  Box(*root_, "Cover", {150, 0}, {50, 100}, Color::FromHex(0x202020));
  engine_.RunFrame(0.02f);

  const auto list = Paint();
  ASSERT_EQ(list.Commands().size(), 3u);
  EXPECT_EQ(list.Commands()[0].texture, nullptr);  // the panel
  EXPECT_EQ(list.Commands()[1].texture, engine::platform::SoftDiscTexture().get());
  EXPECT_EQ(list.Commands()[1].indexCount, 8u * 6u);
  EXPECT_EQ(list.Commands()[2].texture, nullptr);  // the cover, drawn over the particles
  // Each particle is a disc 10 across at the burst's place: x 100, y 100 - 50 in surface pixels.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (std::uint32_t i = 0; i < 6; ++i) {
    const auto& q = list.Vertices()[list.Indices()[list.Commands()[1].firstIndex + i]];
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  EXPECT_NEAR((minX + maxX) * 0.5f, 100.0f, 1e-3f);
  EXPECT_NEAR((minY + maxY) * 0.5f, 50.0f, 1e-3f);
  EXPECT_NEAR(maxX - minX, 10.0f, 1e-3f);

  // A camera sees the emitter of the world, not the canvas's.
  Node* world = engine_.ActiveScene()->CreateRoot("WorldSparks");
  world->AddComponent<engine::particles::ParticleEmitter>(s);
  Node* cam = engine_.ActiveScene()->CreateRoot("Main Camera");
  cam->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  engine_.RunFrame(0.02f);
  engine::CameraPass pass;
  engine::platform::AddSceneExtras(*camera, pass);
  ASSERT_EQ(pass.dynamic.size(), 1u);
  EXPECT_EQ(pass.dynamic[0].vertices.size(), 8u * 4u);
}

// The overlay with a hole: the mask's shape goes into the stencil, the overlay shows where it
// does not cover, and the shape is taken out again; a turned hole keeps its true outline.
TEST_F(UiPainterTest, AnInvertedMaskCutsItsTrueShapeOutOfTheOverlay) {
  Box(*root_, "Button", {80, 30}, {40, 40}, Color::FromHex(0x34C759));
  Node& hole = *Spot(*root_, "Hole", {100, 50}, {60, 60});
  ui::RectTransform::Of(hole)->SetPivot({0.5f, 0.5f});  // turns about its centre
  hole.AddComponent<ui::Mask>();
  ui::Image* shade = Box(hole, "Shade", {-500, -500}, {2000, 2000}, Color{0, 0, 0, 0.7f});
  shade->maskInverted = true;

  engine::RenderSystem render(engine_, nullptr);
  [[maybe_unused]] const auto painter =
      render.canvasSources.Add(&engine::platform::UiPainter::PaintCanvases);
  const engine::CanvasDrawList& list = render.BuildFrame().canvas;
  using Kind = engine::CanvasDrawList::Command::Kind;
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(list.Commands()[1].kind, Kind::MaskPush);
  EXPECT_EQ(list.Commands()[2].kind, Kind::Geometry);
  EXPECT_EQ(list.Commands()[2].maskDepth, 1);
  EXPECT_TRUE(list.Commands()[2].maskInverted);
  EXPECT_FALSE(list.Commands()[2].clipped);  // a hole is no scissor
  EXPECT_EQ(list.Commands()[3].kind, Kind::MaskPop);
  // Surface pixels: the hole spans x 70..130, y 20..80.
  EXPECT_FALSE(list.ShownAt(2, 100, 50));
  EXPECT_FALSE(list.ShownAt(2, 72, 22));
  EXPECT_TRUE(list.ShownAt(2, 60, 50));
  EXPECT_TRUE(list.ShownAt(2, 190, 95));
  render.RenderNow();
  EXPECT_EQ(render.GetRenderer().LastStats().drawCalls, 4);  // stencil writes are draws too

  hole.SetLocalEulerAngles({0, 0, 45});
  const engine::CanvasDrawList& turned = render.BuildFrame().canvas;
  ASSERT_EQ(turned.Commands().size(), 4u);
  EXPECT_FALSE(turned.ShownAt(2, 100, 50));
  EXPECT_TRUE(turned.ShownAt(2, 72, 22));  // inside the square's bounds, outside the diamond
}

}  // namespace
