#pragma once

#include <string_view>

namespace Orvane {

// Plays one of the game's effect sounds ("normalClick", "closeView", "coin" …) once, unless the
// player turned the sound off. The side features' windows play their sounds through here.
void PlayFeatureSound(std::string_view name);

}  // namespace Orvane
