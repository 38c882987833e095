#pragma once

#include <memory>

#include "content/harbour/ParkLayout.h"
#include "engine/scene/Node.h"

namespace content::harbour {

// A park folder's prefabs ("Scene/<park id>/…"): the fixed scenery "ParkRoot", and per stage
// the ground "l<n>", the ride "GSC<n>" and the check-point holder "g<n>" with its queue and
// tower paths, ways out, counters and decoration points.
std::unique_ptr<engine::Node> MakeParkRoot(const park::ParkLook& look);
std::unique_ptr<engine::Node> MakeParkGround(const park::ParkLook& look, int stage);
std::unique_ptr<engine::Node> MakeParkHolder(const park::ParkLook& look, int stage);

void RegisterParkPrefabs();

}  // namespace content::harbour
