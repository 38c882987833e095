/*
 * Builds user interface nodes in code. Child and Fill create the rectangles, Image and Label add
 * graphics to a node, and Button combines them into a clickable box with a caption. Nodes are
 * created under the given parent, and the returned pointers let the caller adjust the result.
 */
#include "core/ui/UIBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace Orvane {

engine::Node* UIBuilder::Child(engine::Node& parent, std::string name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  engine::Node* node = parent.CreateChild(std::move(name));
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(*node);
  // Both anchors sit on one point, so the size delta set next is the rectangle's full size and
  // does not vary with the parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return node;
}

engine::Node* UIBuilder::Fill(engine::Node& parent, std::string name) {
  engine::Node* node = parent.CreateChild(std::move(name));
  engine::ui::RectTransform::Of(*node)->Stretch();
  return node;
}

engine::ui::Image* UIBuilder::Image(engine::Node& node, engine::Color color) {
  auto* image = node.AddComponent<engine::ui::Image>();
  image->color = color;
  return image;
}

void UIBuilder::Skin(engine::ui::Image& image, std::string_view sprite) {
  auto found = engine::Resources::Load<engine::ui::Sprite>("Atlas/" + std::string(sprite));
  if (!found) return;
  image.SetSprite(std::move(found));
  image.type = engine::ui::Image::Type::Sliced;
  // White replaces the plain colour set earlier, which would otherwise tint the sprite.
  image.color = engine::Color::white();
}

engine::ui::Text* UIBuilder::Label(engine::Node& node, std::string text, int fontSize,
                                   engine::Color color) {
  engine::ui::RectTransform::Of(node);
  auto* label = node.AddComponent<engine::ui::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  // Pointer hits pass the caption by and reach the button's image behind it.
  label->raycastTarget = false;
  label->SetText(std::move(text));
  return label;
}

engine::ui::Button* UIBuilder::Button(engine::Node& parent, std::string name,
                                      engine::Vector2 anchor, engine::Vector2 position,
                                      engine::Vector2 size, std::string caption,
                                      engine::Color color) {
  engine::Node* node = Child(parent, std::move(name), anchor, position, size);
  Image(*node, color);
  auto* button = node->AddComponent<engine::ui::Button>();
  // The caption's size follows the button's height but shrinks until it fits on one line.
  const float perUnit =
      engine::ui::TextMetrics::Current().Measure(engine::ui::DecodeUtf8(caption), 1.0f);
  float fontSize = size.y * 0.45f;
  // For a 200 by 100 button the height allows 45; a caption 4 wide per unit allows 200 * 0.78 / 4
  // = 39, so 39 is used. An empty caption measures 0 and must skip the division.
  if (perUnit > 0.0f) fontSize = std::min(fontSize, size.x * 0.78f / perUnit);
  Label(*Fill(*node, "Text"), std::move(caption), static_cast<int>(fontSize),
        engine::Color::white());
  return button;
}

}  // namespace Orvane
