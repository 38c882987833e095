#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace content::harbour {

// A visitor's height; the docks' queues space them about one height apart.
inline constexpr float kVisitorHeight = 3.4f;

// One of the six visitor looks (0..5): legs, body, arms and head as separate parts under an
// animation player with the clips "walk", "idle", "car", "horse", "wheel" and "coaster".
std::unique_ptr<engine::Node> MakeVisitorLook(int look);
// The pooled figure holder "Customer": the figure's state, its animation switch and the
// speed-up trail; the look is added under it when the figure is first made.
std::unique_ptr<engine::Node> MakeCustomerHolder();

// Registers "Objs/Customer" and "Objs/106001" … "Objs/106006".
void RegisterFigurePrefabs();

}  // namespace content::harbour
