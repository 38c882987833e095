/*
 * Picks the sprite name by the flag and changes just the image, not the button component.
 */
#include "hud/widgets/SpriteButton.h"

#include "core/UIRes.h"
#include "engine/ui/Image.h"

namespace Orvane {

void SpriteButton::Change(bool enable) {
  if (engine::ui::Image* target = image.Get()) {
    target->SetSprite(UIRes::LoadSpriteResources(enable ? enableSprite : disableSprite, true));
  }
}

}  // namespace Orvane
