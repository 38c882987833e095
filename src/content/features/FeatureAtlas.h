#pragma once

#include <string>
#include <vector>

namespace content {

// The side features' sprites: the wheel (face, rim, pointer, hub) and its prize icons
// ("Rotary_gold" …), the task icons ("BoatIcon/Task_targetLevel" …) and box ("TaskBox"), the
// calendar's cards and marks, the page buttons' icons and the red dot. Rasterised from the SVGs
// of the resource folder "FeatureAtlas" and registered under "Atlas/" + name, beside the HUD
// atlas. Safe to call again: later calls only return the names.
const std::vector<std::string>& RegisterFeatureAtlas();

}  // namespace content
