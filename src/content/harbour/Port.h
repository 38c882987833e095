#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace content::harbour {

// The port folder's prefabs ("Scene/103001/…"): the dock frame "DockRoot" with the markers of
// the docks still to be built, the dock model "l0" with its piers, the decoration holder "g0"
// with the queue path, and the booth of each rebuild, "DockBuildModel0" to "DockBuildModel4".
std::unique_ptr<engine::Node> MakeDockRoot();
std::unique_ptr<engine::Node> MakeDockModel();
std::unique_ptr<engine::Node> MakeDockHolder();
std::unique_ptr<engine::Node> MakeDockBooth(int rebuild);

inline constexpr int kRebuildModels = 5;

void RegisterPortPrefabs();

}  // namespace content::harbour
