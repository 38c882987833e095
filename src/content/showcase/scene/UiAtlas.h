#pragma once

#include <string>
#include <vector>

namespace content {

// The sprite the window shows as its icon.
inline constexpr const char* kAppIconSprite = "Atlas/AppIcon";

// Paints the HUD's sprites (panels, chunky buttons, the coin, icons, bars, mood faces), adds
// the SVG sprites of the resource folder "Atlas" (decorations, boosts) and registers all of
// them under "Atlas/" + name. Safe to call again: later calls only return the names.
// Returns the names of every sprite of the atlas.
const std::vector<std::string>& RegisterUiAtlas();

}  // namespace content
