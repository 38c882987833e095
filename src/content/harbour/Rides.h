#pragma once

#include <memory>

#include "content/harbour/ParkLayout.h"
#include "engine/scene/Node.h"

namespace content::harbour {

// The ride of a park's stage ("GSC" + stage): its structure, its carriages with the seats, and
// an animation player whose clip "lap" is one lap of the ride; the first pose stands at the
// boarding point.
std::unique_ptr<engine::Node> MakeRide(const park::ParkLook& look, int stage);
// Where the ride lets its riders off, at ground level.
engine::Vector3 RideExitPoint(const park::ParkLook& look, int stage);
// The ride's boarding platform, level with the tower's top.
engine::Vector3 RideStation(const park::ParkLook& look, int stage);

}  // namespace content::harbour
