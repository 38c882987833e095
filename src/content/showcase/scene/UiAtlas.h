#pragma once

namespace content {

// Paints the HUD's sprites (panels, chunky buttons, the coin, icons, bars, mood faces), adds
// the SVG sprites of the resource folder "Atlas" (decorations, boosts) and registers all of
// them under "Atlas/" + name. Safe to call again: later calls do nothing.
void RegisterUiAtlas();

}  // namespace content
