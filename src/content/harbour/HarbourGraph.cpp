/*
 * Gives each walking node of the harbour a fixed number and builds the graph that joins them. The
 * number functions are plain arithmetic, so callers can name a booth or an entrance without
 * holding the graph, and Build places its nodes under those same numbers. The links run from the
 * booths to the promenade, down the road and through the parks in turn, each park joined to the
 * node where the one before it ended.
 */
#include "content/harbour/HarbourGraph.h"

#include "content/harbour/HarbourLayout.h"
#include "content/harbour/ParkLayout.h"

namespace content::harbour::graph {

namespace {

using engine::Vector3;

// Port nodes per dock: booth window, the corner beside the booth, the promenade.
constexpr int kPerDock = 3;
constexpr int kJunction = 9;
constexpr int kRoad0 = 10;
constexpr int kRoad1 = 11;

// Park blocks follow the port's 12 nodes without gaps: park 2 starts at 12 + 9 * 2 = 30.
int ParkBase(int park) { return kPortNodes + kNodesPerPark * park; }

// The order is the numbering within a block; a tenth entry would run into the next park's numbers.
enum ParkNode { GateIn, Enter, LaneIn, LaneOut, WayA, WayB, Gate, GateOut, After };

}  // namespace

int Booth(int dock) { return dock * kPerDock; }
int Entrance(int park) { return ParkBase(park) + Enter; }
int ExitWayA(int park) { return ParkBase(park) + WayA; }
int ExitWayB(int park) { return ParkBase(park) + WayB; }
int RoadAfter(int park) { return ParkBase(park) + After; }
int NextOf(int park) { return park + 1 < kParks ? Entrance(park + 1) : RoadAfter(park); }
// One past the last park's block, 12 + 9 * 4 = 48, which makes the node count 49.
int EndPoint() { return ParkBase(kParks); }
int NodeCount() { return EndPoint() + 1; }

std::shared_ptr<engine::paths::PathGraph> Build() {
  auto g = std::make_shared<engine::paths::PathGraph>();
  const auto add = [&](int n, Vector3 p) { g->AddNode(n, p); };
  for (int d = 0; d < 3; ++d) {
    const float x = kDockX[static_cast<std::size_t>(d)];
    add(Booth(d), {x, 0, kQuayZ + kWindowZ});
    add(Booth(d) + 1, {x + 7.5f, 0, kQuayZ + kWindowZ});
    add(Booth(d) + 2, {x + 7.5f, 0, kPromenadeZ});
    g->Link(Booth(d), Booth(d) + 1);
    g->Link(Booth(d) + 1, Booth(d) + 2);
  }
  add(kJunction, {kRoadX, 0, kPromenadeZ});
  add(kRoad0, {kRoadX, 0, -70.0f});
  add(kRoad1, {kRoadX, 0, -110.0f});
  // The junction at x = 20 lies between the corners at 7.5 and 62.5, so it is linked between the
  // first two docks.
  g->Link(Booth(0) + 2, kJunction);
  g->Link(kJunction, Booth(1) + 2);
  g->Link(Booth(1) + 2, Booth(2) + 2);
  g->Link(kJunction, kRoad0);
  g->Link(kRoad0, kRoad1);
  int previous = kRoad1;
  for (int p = 0; p < kParks; ++p) {
    const float z = kParkZ[static_cast<std::size_t>(p)];
    const int b = ParkBase(p);
    const float outside = park::kFenceSide + 6.0f;
    add(b + GateIn, {kRoadX, 0, z + outside});
    add(b + Enter, {kRoadX, 0, z + kEntranceZ});
    add(b + LaneIn, {kParkX + kSideLaneX, 0, z + outside});
    add(b + LaneOut, {kParkX + kSideLaneX, 0, z - outside});
    add(b + WayA, park::kExitWayA + Vector3{kParkX, 0, z});
    add(b + WayB, park::kExitWayB + Vector3{kParkX, 0, z});
    add(b + Gate, {kRoadX, 0, z - park::kFenceSide});
    add(b + GateOut, {kRoadX, 0, z - outside});
    const float next =
        p + 1 < kParks ? kParkZ[static_cast<std::size_t>(p + 1)] + outside : kLastRoadZ;
    // Halfway between this park's far side and the next park's near side; the last park has no
    // next and uses the fixed road point.
    add(b + After, {kRoadX, 0, p + 1 < kParks ? (z - outside + next) * 0.5f : kLastRoadZ});
    g->Link(previous, b + GateIn);
    g->Link(b + GateIn, b + Enter);
    g->Link(b + GateIn, b + LaneIn);
    g->Link(b + LaneIn, b + LaneOut);
    g->Link(b + LaneOut, b + GateOut);
    g->Link(b + WayA, b + Gate);
    g->Link(b + WayB, b + Gate);
    g->Link(b + Gate, b + GateOut);
    g->Link(b + GateOut, b + After);
    previous = b + After;
  }
  add(EndPoint(), {kRoadX, 0, kExitZ});
  g->Link(previous, EndPoint());
  return g;
}

}  // namespace content::harbour::graph
