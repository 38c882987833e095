#include "content/hud/NewHandLayout.h"

#include <string>

#include "content/hud/HudLayout.h"
#include "engine/particles/Trail.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "features/tutorial/NewHandWindow.h"
#include "hud/widgets/ButtonScaleEffect.h"
#include "hud/widgets/HoldImage.h"
#include "hud/widgets/MaskThrough.h"

namespace content::hud {

namespace {

using engine::Node;
namespace ui = engine::ui;

// A white speech plate with the hint's text, tall enough for two lines: the longer English
// hints wrap at these widths.
Node* Bubble(Node& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
             float width, const char* key) {
  Node* bubble = At(parent, name, anchor, at, {width, 156.0f});
  Sprite(*bubble, "panel");
  Caption(*Rect(*bubble, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-56.0f, -28.0f}), key, 42,
          kInk);
  return bubble;
}

// A pulse: the node breathes between its size and `to` while shown.
void Pulse(Node& node, float to, float seconds) {
  auto* pulse = node.AddComponent<Orvane::ButtonScaleEffect>();
  pulse->toScale = to;
  pulse->tweenTime = seconds;
}

// A swiping finger with its trail, and the hint's text that travels with it.
void Swipe(Node& content, const char* name, const char* finger, const char* text, const char* key,
           Orvane::NewHandWindow& window, bool away) {
  Node* hint = At(content, name, {0.5f, 0.5f}, {0.0f, 80.0f}, {10.0f, 10.0f});
  Node* hand = At(*hint, finger, {0.5f, 0.5f}, {0, 0}, {140.0f, 170.0f});
  Sprite(*hand, "hand");
  // The trail runs from the fingertip, drawn in the page's order (over the hand).
  Node* tip = At(*hand, "Trail", {0.5f, 1.0f}, {-8.0f, -10.0f}, {10.0f, 10.0f});
  tip->AddComponent<ui::CanvasParticles>();
  auto* trail = tip->AddComponent<engine::particles::Trail>();
  trail->time = 0.3f;
  trail->minVertexDistance = 4.0f;
  trail->width = 30.0f;
  trail->color = {1.0f, 1.0f, 1.0f, 0.75f};
  Node* bubble = Bubble(*hint, text, {0.5f, 0.5f}, {0, 0}, 640.0f, key);
  if (away) {
    window.RightSlide = hint;
    window.RightFinger = hand;
    window.RightText = bubble;
    window.Righttrail = trail;
  } else {
    window.LeftSlide = hint;
    window.LeftFinger = hand;
    window.LeftText = bubble;
    window.Lefttrail = trail;
  }
  hint->SetActive(false);
}

}  // namespace

void BuildNewHandWindow(engine::Node& popup) {
  Node* root = Fill(popup, "NewHandWindow");
  auto* window = root->AddComponent<Orvane::NewHandWindow>();

  // Catches the taps of the tap steps (three of them take the hint away) and lets them through
  // to the scene, which speeds up.
  Node* catcher = Fill(*root, "fullSkip");
  Plain(*catcher, {1.0f, 1.0f, 1.0f, 0.0f}, true);
  // The pass-through comes first, so the tap that takes the hint away still reaches the scene.
  catcher->AddComponent<Orvane::MaskThrough>();
  auto* skip = catcher->AddComponent<ui::Button>();
  skip->transition = ui::Button::Transition::None;
  window->fullSkip = skip;
  catcher->SetActive(false);

  Node* content = Fill(*root, "Content");
  window->Content = content;

  Node* tap = At(*content, "ClickAddSpeed", {0.5f, 0.5f}, {0.0f, -40.0f}, {10.0f, 10.0f});
  Node* ring = At(*tap, "Ring", {0.5f, 0.5f}, {0, 0}, {200.0f, 200.0f});
  Sprite(*ring, "tap_ring");
  Pulse(*ring, 1.25f, 0.5f);
  Node* hand = At(*tap, "Hand", {0.5f, 1.0f}, {36.0f, -20.0f}, {140.0f, 170.0f});
  Sprite(*hand, "hand");
  Pulse(*hand, 0.88f, 0.5f);
  Bubble(*tap, "Text", {0.5f, 0.5f}, {0.0f, 250.0f}, 800.0f, "NewHand.ClickAddSpeed");
  window->ClickAddSpeed = tap;
  tap->SetActive(false);

  Swipe(*content, "RightSlide", "RightFinger", "RightText", "NewHand.RightSlide", *window, true);
  Swipe(*content, "LeftSlide", "LeftFinger", "LeftText", "NewHand.LeftSlide", *window, false);

  // The dock's upgrade button under a dim with a hole, and a hand pointing at it. The hole
  // repeats the bottom bar's geometry (the right third of the bar); the dim only shows, it takes
  // no taps, so the rest of the page stays usable.
  Node* point = Fill(*content, "Dianji");
  Node* bar = Rect(*point, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 36.0f}, {-40.0f, 270.0f});
  Node* hole = Rect(*bar, "Hole", {2.0f / 3.0f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12.0f, 8.0f});
  hole->AddComponent<ui::Mask>()->showMaskGraphic = false;
  Node* dim = At(*hole, "Dim", {0.5f, 0.5f}, {0, 0}, {6000.0f, 6000.0f});
  auto* shade = dim->AddComponent<Orvane::HoldImage>();
  shade->color = {0.05f, 0.08f, 0.14f, 0.55f};
  shade->raycastTarget = false;
  Node* pointer = Rect(*point, "Pointer", {5.0f / 6.0f, 0.0f}, {5.0f / 6.0f, 0.0f}, {0.5f, 0.0f},
                       {-14.0f, 300.0f}, {10.0f, 10.0f});
  Node* down = At(*pointer, "Hand", {0.5f, 0.0f}, {0, 0}, {140.0f, 170.0f});
  Sprite(*down, "hand_down");
  Pulse(*down, 0.88f, 0.45f);
  Bubble(*pointer, "Text", {0.5f, 0.0f}, {-170.0f, 190.0f}, 640.0f, "NewHand.UpDock");
  window->Dianji = point;
  point->SetActive(false);

  content->SetActive(false);
}

}  // namespace content::hud
