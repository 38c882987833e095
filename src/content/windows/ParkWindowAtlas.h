#pragma once

#include <string>
#include <vector>

namespace content {

// The sprites of the park, level-up, map, production and build-site windows: the places' icons
// ("103001", "101001" …) and letterings ("Text101001", "Text101001_en" …), the park rows'
// icons ("FrequencyLv", "TowerVolumeLv", "QueueVolumeLv"), the lock and the build clock.
// Registered under "Atlas/" + name; later calls only return the names.
const std::vector<std::string>& RegisterParkWindowAtlas();

}  // namespace content
