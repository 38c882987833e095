/*
 * Makes the nodes, images, captions and buttons from which the feature windows are assembled. Box
 * and Stretch create a child with its rect, Picture, Fill and Caption add one graphic to a node,
 * and ChunkyButton and CloseButton combine these into clickable parts. Picture and Caption switch
 * pointer hits off, so a caller that needs them must set raycastTarget again.
 */
#include "content/features/FeatureLayout.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "services/Localize.h"

namespace content::features {

std::unique_ptr<engine::Node> WindowTree(std::string name) {
  auto root = std::make_unique<engine::Node>(std::move(name));
  engine::ui::RectTransform::Of(*root)->Stretch();
  return root;
}

engine::Node* Box(engine::Node& parent, std::string name, engine::Vector2 anchor,
                  engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot) {
  engine::Node* node = parent.CreateChild(std::move(name));
  auto* rect = engine::ui::RectTransform::Of(*node);
  // Both anchors are the same point, so the size delta is the node's real size and does not grow
  // with the parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return node;
}

engine::Node* Stretch(engine::Node& parent, std::string name) {
  engine::Node* node = parent.CreateChild(std::move(name));
  engine::ui::RectTransform::Of(*node)->Stretch();
  return node;
}

engine::ui::Image* Picture(engine::Node& node, std::string_view sprite, engine::Color color,
                           bool sliced) {
  auto* image = node.AddComponent<engine::ui::Image>();
  image->SetSprite(engine::Resources::Load<engine::ui::Sprite>("Atlas/" + std::string(sprite)));
  image->color = color;
  image->raycastTarget = false;
  if (sliced) image->type = engine::ui::Image::Type::Sliced;
  return image;
}

engine::ui::Image* Fill(engine::Node& node, engine::Color color) {
  auto* image = node.AddComponent<engine::ui::Image>();
  image->color = color;
  return image;
}

engine::ui::Text* Caption(engine::Node& node, std::string text, int size, engine::Color color,
                          engine::ui::TextAnchor align) {
  auto* label = node.AddComponent<engine::ui::Text>();
  label->fontSize = size;
  label->color = color;
  label->alignment = align;
  label->raycastTarget = false;
  label->SetText(std::move(text));
  return label;
}

// Adds the Text through Caption first, blank, and then the TMPLocalize that shows the key on it.
// When no values are given, the component's present ones are passed back, so showing the key does
// not replace them with an empty list.
Orvane::TMPLocalize* Localized(engine::Node& node, std::string key, int size, engine::Color color,
                               engine::ui::TextAnchor align, std::vector<std::string> values) {
  Caption(node, "", size, color, align);
  auto* localized = node.AddComponent<Orvane::TMPLocalize>();
  // A live node's component has looked its (empty) key up already.
  if (values.empty()) values = localized->values;
  localized->ShowWithKey(key, std::move(values));
  return localized;
}

engine::ui::Button* ChunkyButton(engine::Node& parent, std::string name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size,
                                 std::string_view face, std::string captionKey, int fontSize) {
  engine::Node* node = Box(parent, std::move(name), anchor, position, size);
  engine::ui::Image* image = Picture(*node, face, engine::Color::white(), true);
  // Picture switched hits off; without them the button would get no clicks.
  image->raycastTarget = true;
  auto* button = node->AddComponent<engine::ui::Button>();
  // The caption is 40 narrower than the face and sits 6 above its centre: on a 600 wide button it
  // is 560 wide.
  engine::Node* text = Box(*node, "Text", {0.5f, 0.5f}, {0.0f, 6.0f}, {size.x - 40.0f, size.y});
  Localized(*text, std::move(captionKey), fontSize, engine::Color::white());
  return button;
}

engine::ui::Button* CloseButton(engine::Node& panel, std::string name) {
  // The centre lies 26 inside the corner on both axes, and half of 104 is 52, so the button sticks
  // out 26 beyond the panel's edges.
  engine::Node* node =
      Box(panel, std::move(name), {1.0f, 1.0f}, {-26.0f, -26.0f}, {104.0f, 104.0f});
  Picture(*node, "icon_close")->raycastTarget = true;
  return node->AddComponent<engine::ui::Button>();
}

}  // namespace content::features
