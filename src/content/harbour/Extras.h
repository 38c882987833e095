#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace content::harbour {

// A manager's model (105001 … 105004): a figure in a uniform that waves, with its normal and
// grey materials for the manager cards.
std::unique_ptr<engine::Node> MakeManager(int model);
// A decoration's model by its type name ("balloon", "icecreamCar", "autoSaleBox",
// "hotballoon").
std::unique_ptr<engine::Node> MakeDecoration(int type);

void RegisterExtraPrefabs();

}  // namespace content::harbour
