#pragma once

#include <string>
#include <vector>

namespace content {

// The place windows' sprites: the places' emblems ("103001", "101001" …) and their names as
// pictures ("Text103001", "Text103001_en" …), the booth-speed icon "BoothSpeedLv", and the
// windows' row and card faces, lock, lights and red dot ("WindowRow" …). Rasterised from the
// SVGs of the resource folder "WindowAtlas" and registered under "Atlas/" + name, beside the
// HUD atlas. Safe to call again: later calls only return the names.
const std::vector<std::string>& RegisterWindowAtlas();

}  // namespace content
