#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace content::harbour {

// The boat of a boat model id (104001 … 104021): hull, cabin, seats for its visitors and the
// wake at its stern. The bow points along -z, the way a boat sails in towards its berth; the
// origin is the berth point at sea level.
std::unique_ptr<engine::Node> MakeBoat(int boatID);

// Registers "Objs/<id>" for every boat model of the boat table.
void RegisterBoatPrefabs();

}  // namespace content::harbour
