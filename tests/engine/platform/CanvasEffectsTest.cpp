#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/showcase/scene/UiAtlas.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Pictures of the canvas effects drawn by the OpenGL renderer: turned graphics, particles and
// a trail over a panel, and a dark overlay with a hole cut by a mask. Set HL_PICTURES_DIR to
// keep the picture for a look.
namespace {

using engine::Color;
using engine::Node;
using engine::Vector2;
namespace ui = engine::ui;
namespace particles = engine::particles;

const Color kBackground = Color::FromHex(0x3060C0);

Node* Place(Node& parent, const char* name, Vector2 centre, Vector2 size, float degrees = 0.0f) {
  Node* n = parent.CreateChild(name);
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  n->SetLocalEulerAngles({0, 0, degrees});
  return n;
}

ui::Image* Sprite(Node& n, const char* sprite, ui::Image::Type type = ui::Image::Type::Simple) {
  auto* img = n.AddComponent<ui::Image>();
  img->SetSprite(engine::Resources::Load<ui::Sprite>(std::string("Atlas/") + sprite));
  img->type = type;
  return img;
}

ui::Image* Plain(Node& n, Color c) {
  auto* img = n.AddComponent<ui::Image>();
  img->color = c;
  return img;
}

class CanvasEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Screen::SetSize(540, 960);
    engine::Random::Seed(3);
    content::RegisterUiAtlas();
    engine_.RegisterScene("Effects", 0, [](engine::Scene&) {});
    engine_.LoadScene("Effects");
    engine_.RunFrame(0.02f);
    canvas_ = engine_.ActiveScene()->CreateRoot("Canvas");
    ui::RectTransform::Of(*canvas_);
    canvas_->AddComponent<ui::Canvas>();
    Plain(*Place(*canvas_, "Back", {270, 480}, {540, 960}), kBackground);
  }

  engine::Image Picture(const char* name) {
    engine::Image img = engine::platform::RenderOffscreenImage();
    if (const char* dir = std::getenv("HL_PICTURES_DIR"))
      engine::platform::WritePng(std::filesystem::path(dir) / name, img);
    return img;
  }
  // A pixel by screen point (origin bottom left), as the canvas places things.
  static const std::uint8_t* At(const engine::Image& img, float x, float y) {
    return img.Pixel(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
  }

  engine::Engine engine_;
  engine::RenderSystem render_{engine_, nullptr};
  Node* canvas_ = nullptr;
};

bool Near(const std::uint8_t* p, Color c, int tolerance = 40) {
  const int want[3] = {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                       static_cast<int>(c.b * 255)};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - want[i]) > tolerance) return false;
  return true;
}

TEST_F(CanvasEffectsTest, TurnedGraphicsParticlesAndTrailsDrawWhereTheyBelong) {
  const Color red = Color::FromHex(0xFF0000);
  // A red square turned 45 degrees: a diamond, not its inflated bounds.
  Plain(*Place(*canvas_, "Diamond", {120, 820}, {100, 100}, 45.0f), red);
  // A wheel: a turned sliced panel with a turned label and a turned radial fill on it.
  Node* wheel = Place(*canvas_, "Wheel", {380, 800}, {200, 200}, -20.0f);
  Sprite(*wheel, "panel", ui::Image::Type::Sliced);
  Node* sweep = Place(*wheel, "Sweep", {100, 100}, {150, 150});
  ui::Image* fill = Plain(*sweep, Color::FromHex(0xFFC53D));
  fill->type = ui::Image::Type::Filled;
  fill->SetFillAmount(0.3f);
  Node* label = Place(*wheel, "Label", {100, 30}, {180, 50});
  auto* text = label->AddComponent<ui::Text>();
  text->fontSize = 30;
  text->color = Color::FromHex(0x202020);
  text->SetText("SPIN");
  Sprite(*Place(*canvas_, "Coin", {120, 640}, {90, 90}, 30.0f), "Coin");

  // A burst and a finger's trail above a panel.
  Sprite(*Place(*canvas_, "Panel", {270, 420}, {460, 260}), "panel", ui::Image::Type::Sliced);
  Node* burst = Place(*canvas_, "Burst", {270, 440}, {10, 10});
  burst->AddComponent<ui::CanvasParticles>();
  particles::EmitterSettings s;
  s.looping = false;
  s.rateOverTime = 0.0f;
  s.burstCount = 24;
  s.emitInPlane = true;
  s.spreadAngle = 180.0f;
  s.startSpeed = 300.0f;
  s.startSize = 40.0f;
  s.startLifetime = 1.0f;
  s.startColor = Color::FromHex(0xFFE14D);
  s.endAlphaFactor = 0.0f;
  auto* emitter = burst->AddComponent<particles::ParticleEmitter>(s);
  Node* finger = Place(*canvas_, "Finger", {100, 330}, {10, 10});
  finger->AddComponent<ui::CanvasParticles>();
  auto* trail = finger->AddComponent<particles::Trail>();
  trail->width = 24.0f;
  trail->time = 1.0f;
  trail->minVertexDistance = 4.0f;
  trail->color = Color::FromHex(0x20C0FF);
  // Let the burst fly a little and the finger sweep to the right.
  for (int i = 0; i < 12; ++i) {
    finger->SetLocalPosition(finger->LocalPosition() + engine::Vector3{25, 2, 0});
    engine_.RunFrame(1.0f / 60.0f);
  }

  const engine::Image img = Picture("canvas-effects.png");
  ASSERT_FALSE(img.Empty());
  // The diamond: its centre and its tips are red, the corners of its bounds are not.
  EXPECT_TRUE(Near(At(img, 120, 820), red));
  EXPECT_TRUE(Near(At(img, 120, 820 + 65), red));
  EXPECT_TRUE(Near(At(img, 120 - 65, 820), red));
  EXPECT_TRUE(Near(At(img, 120 - 60, 820 + 60), kBackground));
  EXPECT_TRUE(Near(At(img, 120 + 60, 820 - 60), kBackground));
  // The burst and the trail are drawn over the panel.
  ASSERT_GT(emitter->ParticleCount(), 0u);
  const engine::Vector3 p = emitter->Particles().front().position;
  const std::uint8_t* spark = At(img, p.x, p.y);
  EXPECT_GT(spark[0], 200);
  EXPECT_LT(spark[2], 200);  // yellow over the white panel
  EXPECT_TRUE(Near(At(img, 250, 336), Color::FromHex(0x20C0FF), 60));
}

// The tutorial's overlay: dark everywhere except a hole over the button it points at.
TEST_F(CanvasEffectsTest, AnInvertedMaskCutsAHoleInTheOverlay) {
  const Color green = Color::FromHex(0x34C759);
  Plain(*Place(*canvas_, "Button", {270, 460}, {240, 100}), green);
  Node* hole = Place(*canvas_, "Hole", {270, 460}, {280, 140});
  hole->AddComponent<ui::Mask>()->showMaskGraphic = false;
  Plain(*hole, Color::white());
  ui::Image* shade = Plain(*Place(*hole, "Shade", {140, 70}, {2000, 2000}), Color{0, 0, 0, 0.7f});
  shade->maskInverted = true;
  engine_.RunFrame(1.0f / 60.0f);

  const engine::Image img = Picture("canvas-hole.png");
  ASSERT_FALSE(img.Empty());
  EXPECT_TRUE(Near(At(img, 270, 460), green, 8));
  EXPECT_TRUE(Near(At(img, 145, 395), kBackground, 8));  // inside the hole, beside the button
  const Color dark = kBackground * Color{0.3f, 0.3f, 0.3f, 1.0f};
  for (Vector2 outside : {Vector2{270, 540}, Vector2{120, 460}, Vector2{10, 950}, Vector2{530, 5}})
    EXPECT_TRUE(Near(At(img, outside.x, outside.y), dark, 8)) << outside.x << "," << outside.y;
}

}  // namespace
