/*
 * Builds the UI widgets for floating numbers and mood bubbles, and turns page nodes into the
 * layers that show them. The factories assemble a widget's nodes and hand them to its component
 * through public fields. RegisterEffectWidgets ties the factories to their resource paths, while
 * the Add functions set up a layer and start it listening.
 */
#include "content/harbour/EffectLayers.h"

#include <memory>

#include "content/showcase/scene/Palette.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/effects/NumTween.h"
#include "scene/effects/NumTweens.h"
#include "scene/effects/RoleExpression.h"
#include "scene/effects/RoleExpressions.h"

namespace content::harbour {

namespace {

using engine::Node;
namespace ui = engine::ui;

// Both anchors sit at the parent's centre, so the size delta is the box's real size and the
// position is an offset from that centre.
Node* Box(Node& parent, const char* name, engine::Vector2 size, engine::Vector2 at = {0, 0}) {
  Node* n = parent.CreateChild(name);
  auto* rt = ui::RectTransform::Of(*n);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return n;
}

ui::Text* Label(Node& parent, const char* name, engine::Vector2 at, engine::Color color) {
  Node* n = Box(parent, name, {420, 90}, at);
  auto* t = n->AddComponent<ui::Text>();
  t->fontSize = 58;
  t->alignment = ui::TextAnchor::MiddleCenter;
  // Overflow lets a number wider than the 420 box show in full.
  t->horizontalOverflow = ui::Text::Overflow::Overflow;
  t->raycastTarget = false;
  t->color = color;
  return t;
}

// A "+12.5K" that rises from where a ticket was paid.
std::unique_ptr<Node> MakeNumTween() {
  auto root = std::make_unique<Node>("NumTween");
  ui::RectTransform::Of(*root)->SetSizeDelta({420, 90});
  auto* number = root->AddComponent<Orvane::NumTween>();
  number->rectTransform = root.get();
  Node* move = Box(*root, "Move", {420, 90});
  // The number and its shadow both hang under Move, so shifting that one node carries them
  // together.
  number->Move = move;
  number->shadow = Label(*move, "Shadow", {4, -5}, palette::Ink);
  number->text = Label(*move, "Text", {0, 0}, palette::Hull);
  return root;
}

// A mood face over a visitor.
std::unique_ptr<Node> MakeRoleExpression() {
  auto root = std::make_unique<Node>("RoleExpression");
  ui::RectTransform::Of(*root)->SetSizeDelta({96, 96});
  auto* bubble = root->AddComponent<Orvane::RoleExpression>();
  bubble->rectTransform = root.get();
  Node* pop = Box(*root, "Pop", {96, 96});
  // The icon is a child of Pop, so scaling Pop resizes the face without touching the root's own
  // rectangle.
  bubble->rectScale = pop;
  Node* icon = Box(*pop, "Icon", {96, 96});
  bubble->Icon = icon->AddComponent<ui::Image>();
  bubble->Icon->raycastTarget = false;
  bubble->Icon->preserveAspect = true;
  return root;
}

}  // namespace

void AddGoldNumbers(Node& layer) {
  auto* numbers = layer.AddComponent<Orvane::NumTweens>();
  // The layer is set before listening starts, so the component has its rect by the time it can be
  // notified.
  numbers->rect = &layer;
  // Listening again when the page opens changes nothing.
  numbers->AddListening();
}

void AddMoodBubbles(Node& layer) {
  auto* bubbles = layer.AddComponent<Orvane::RoleExpressions>();
  bubbles->rect = &layer;
  bubbles->AddListening();
}

void RegisterEffectWidgets() {
  engine::Resources::RegisterPrefab("UI/Widgets/NumTween", MakeNumTween);
  engine::Resources::RegisterPrefab("UI/Widgets/RoleExpression", MakeRoleExpression);
}

}  // namespace content::harbour
