#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The inside of a park, in the park's frame (its view stands at the park's slot on the harbour
// road). Visitors come in at the gate on the +z side, queue on the switchback, climb the spiral
// tower, ride, and leave by the gate on the -z side.
namespace content::harbour::park {

inline constexpr float kFenceNear = -2.0f;
inline constexpr float kFenceFar = 150.0f;
inline constexpr float kFenceSide = 44.0f;
inline constexpr int kStages = 4;

// The park's ride and tower, which differ from park to park.
enum class RideKind { Cars, Carousel, Wheel, Coaster };

struct ParkLook {
  int parkID;
  RideKind ride;
  engine::Color theme;
  engine::Color accent;
  float towerRadius;  // sized so the tower's line holds the park's visible climbers
  float towerHeight;  // the ride boards at this height
};

inline constexpr engine::Vector3 kTowerCenter{42.0f, 0.0f, 14.0f};
// The tower winds one and a quarter turns up from its foot on the +z side to the boarding
// point on the +x side.
inline constexpr float kTowerTurns = 1.25f;

const ParkLook& LookOf(int parkID);

// The queue's switchback from the entrance to the tower's foot.
std::vector<engine::Vector3> QueuePoints(const ParkLook& look);
// The tower's spiral from its foot to the boarding point.
std::vector<engine::Vector3> TowerPoints(const ParkLook& look);
engine::Vector3 BoardingPoint(const ParkLook& look);

// Where the ride lets its riders off, at ground level, and the two ways to the exit gate.
engine::Vector3 RideExit(const ParkLook& look, int stage);
// Path-graph anchors of the park's ways out, in the park's frame.
inline constexpr engine::Vector3 kExitWayA{34.0f, 0.0f, -36.0f};
inline constexpr engine::Vector3 kExitWayB{58.0f, 0.0f, -37.0f};

// Maximum seats of a stage (the tables' largest seat count of that stage, rounded up).
inline constexpr std::array<int, kStages> kStageSeats = {8, 16, 24, 32};

}  // namespace content::harbour::park
