#pragma once

#include <memory>

#include "engine/paths/PathGraph.h"
#include "scene/SceneTypes.h"

// The path graph of the harbour: the numbered nodes the walkers go by, from every dock's booth
// along the promenade and the road to the first park's entrance, through each park (round its
// side lane for visitors who pass a full park, out from its exit ways) on to the next park's
// entrance, and from the last park to the harbour's exit. Numbers are dense from 0, so that
// renumbering the graph changes none of them.
namespace content::harbour::graph {

inline constexpr int kParks = 4;
inline constexpr int kPortNodes = 12;
inline constexpr int kNodesPerPark = 9;

// A dock's booth window (dock index 0..2).
int Booth(int dock);
// A park's entrance (its EnterGamePoint), its two exit-way ends and the road node after it.
int Entrance(int park);
int ExitWayA(int park);
int ExitWayB(int park);
int RoadAfter(int park);
// Where visitors leaving park `park` head for: the next park's entrance, or for the last park
// the road towards the exit.
int NextOf(int park);
// The harbour's exit.
int EndPoint();
int NodeCount();

std::shared_ptr<engine::paths::PathGraph> Build();

}  // namespace content::harbour::graph
