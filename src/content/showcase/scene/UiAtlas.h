#pragma once

namespace content {

// Paints the HUD's sprites (panels, chunky buttons, the coin, icons, bars, mood faces) and
// registers them under "Atlas/" + name. Safe to call again: later calls do nothing.
void RegisterUiAtlas();

}  // namespace content
