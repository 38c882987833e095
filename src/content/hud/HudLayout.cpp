/*
 * Small building blocks from which the page and its windows are laid out in code. At and Fill
 * reduce to Rect, Caption builds on Label, and Press builds on Sprite, so a change in one of those
 * three reaches nearly every element.
 */
#include "content/hud/HudLayout.h"

#include <utility>

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/audio/ButtonSoundPlay.h"
#include "hud/widgets/ButtonClickScaleEffect.h"
#include "services/Localize.h"

namespace content::hud {

engine::Node* Rect(engine::Node& parent, std::string name, engine::Vector2 anchorMin,
                   engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                   engine::Vector2 size) {
  engine::Node* node = parent.CreateChild(std::move(name));
  auto* rect = engine::ui::RectTransform::Of(*node);
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return node;
}

engine::Node* At(engine::Node& parent, std::string name, engine::Vector2 anchor,
                 engine::Vector2 position, engine::Vector2 size) {
  // Anchor and pivot are the same point, so a position of 0 puts the child's corner or edge right
  // on the parent's.
  return Rect(parent, std::move(name), anchor, anchor, anchor, position, size);
}

engine::Node* Fill(engine::Node& parent, std::string name, float inset) {
  // With stretched anchors the size is relative to the parent: an inset of 4 gives -8, which is 4
  // less on each side.
  return Rect(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
              {-2.0f * inset, -2.0f * inset});
}

engine::ui::Image* Sprite(engine::Node& node, std::string_view sprite, bool hits) {
  auto* image = node.AddComponent<engine::ui::Image>();
  image->SetSprite(Orvane::UIRes::LoadSpriteResources(std::string(sprite), true));
  // The left border alone decides whether the sprite is sliced, and a sprite that did not load is
  // passed over.
  if (const auto& s = image->GetSprite(); s && s->borderLeft > 0.0f) {
    image->type = engine::ui::Image::Type::Sliced;
  }
  image->raycastTarget = hits;
  return image;
}

engine::ui::Image* Plain(engine::Node& node, engine::Color color, bool hits) {
  auto* image = node.AddComponent<engine::ui::Image>();
  image->color = color;
  image->raycastTarget = hits;
  return image;
}

engine::ui::Text* Label(engine::Node& node, std::string text, int fontSize, engine::Color color,
                        engine::ui::TextAnchor align) {
  auto* label = node.AddComponent<engine::ui::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = align;
  // Labels take no pointer hits, so they do not block the button they lie on.
  label->raycastTarget = false;
  label->SetText(std::move(text));
  return label;
}

engine::ui::Text* Caption(engine::Node& node, std::string key, int fontSize, engine::Color color,
                          engine::ui::TextAnchor align) {
  engine::ui::Text* label = Label(node, "", fontSize, color, align);
  // The label starts empty; its text comes through the key on the same node.
  node.AddComponent<Orvane::TMPLocalize>()->key = std::move(key);
  return label;
}

engine::ui::Button* Press(engine::Node& node, std::string_view sprite) {
  // The image must take hits, or the button would receive no presses.
  Sprite(node, sprite, true);
  auto* button = node.AddComponent<engine::ui::Button>();
  node.AddComponent<Orvane::ButtonClickScaleEffect>();
  node.AddComponent<Orvane::ButtonSoundPlay>()->m_Button = button;
  return button;
}

}  // namespace content::hud
