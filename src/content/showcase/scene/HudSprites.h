#pragma once

namespace engine::atlas {
class SpriteAtlas;
}

namespace content {

// The sprites of the main page, its bars, the tutorial's hints and the small windows, painted
// by code (see docs/look.md, "HUD"): the upgrade buttons' faces "btn_<place id>" and icons
// ("BoatSpeedLv" …), the round entry buttons and their white glyphs, the tutorial's hand and
// ring, the settings switches and the message toast.
void AddHudSprites(engine::atlas::SpriteAtlas& atlas);

}  // namespace content
