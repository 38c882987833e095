/*
 * Turns a place id into sprite names and a localised caption, and applies such values to images
 * and labels, leaving alone those that already show them. FitLettering takes its proportions from
 * the sprite the image holds, so it has to run after the sprite is set.
 */
#include "hud/windows/PlaceArt.h"

#include <algorithm>

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"

namespace Orvane {

std::string PlaceArt::IconSprite(int placeId) { return std::to_string(placeId); }

std::string PlaceArt::LetteringSprite(int placeId) {
  // The lettering follows the language the interface shows, so that it matches the captions
  // around it whatever the channel allows and whatever the player chose.
  const bool chinese = Localization::Instance().Language() == "zh";
  return "Text" + std::to_string(placeId) + (chinese ? "" : "_en");
}

std::string PlaceArt::Name(int placeId) {
  const std::string key = "Park.Name" + std::to_string(placeId);
  return Localization::Instance().GetValue(key);
}

void PlaceArt::SetSprite(engine::ui::Image* image, const std::string& sprite) {
  if (!image || image->SpriteName() == sprite) return;
  image->SetSprite(UIRes::LoadSpriteResources(sprite, true));
}

void PlaceArt::SetText(engine::ui::Text* label, const std::string& text) {
  if (label && label->GetText() != text) label->SetText(text);
}

void PlaceArt::FitLettering(engine::ui::Image* image, float maxWidth) {
  const engine::ui::Sprite* sprite = image ? image->GetSprite().get() : nullptr;
  // The sprite's height is the divisor below, so without a positive one the rectangle keeps its
  // size.
  if (!sprite || sprite->rect.height <= 0.0f) return;
  auto* rect = engine::ui::RectTransform::Of(image->node());
  const float height = rect->SizeDelta().y;
  // A 300 by 100 sprite in a rectangle 50 high gets a width of 150; with maxWidth at 120 it gets
  // 120 while the height stays 50, so the limit wins over the proportions.
  const float width = std::min(maxWidth, height * sprite->rect.width / sprite->rect.height);
  rect->SetSizeDelta({width, height});
}

}  // namespace Orvane
