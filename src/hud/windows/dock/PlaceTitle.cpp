/*
 * Helpers shared by windows that show a place: reading the place id from the opening argument and
 * setting an image's sprite.
 */
#include "hud/windows/dock/PlaceTitle.h"

#include <charconv>

#include "core/UIRes.h"
#include "engine/ui/Image.h"

namespace Orvane {

int ParsePlaceID(const engine::Value& arg) {
  if (const int* id = arg.Get<int>()) return *id;
  const std::string text = arg.ToString();
  int id = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, id);
  // The whole text must be the number: "12" gives 12, while "12a" and empty text give 0.
  return error == std::errc() && rest == end ? id : 0;
}

void SetSprite(engine::ui::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(UIRes::LoadSpriteResources(sprite, true));
}

}  // namespace Orvane
