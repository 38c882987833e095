#pragma once

#include <array>

#include "engine/math/Vector3.h"

// Where everything of the harbour lies. The harbour runs along z: the sea and the port at the
// +z end, the parks one after another towards -z, the exit at the far end. The camera looks
// along +x, so z runs across the screen and x goes up it. Distances are the simulation's and
// the camera rig's (pier spacing, berth lanes, park slots); the models are sized to them.
// Land is at y = 0, the sea at y = -1.
namespace content::harbour {

inline constexpr float kSeaLevel = -1.0f;

// --- port -------------------------------------------------------------------------------------
// The quay edge: the docks reach out from here towards +z.
inline constexpr float kQuayZ = -18.0f;
// The three dock places (SceneDock views), in DefaultDockID order.
inline constexpr std::array<float, 3> kDockX = {0.0f, 55.0f, 110.0f};
// Piers along a dock; the spacing is the dock model's.
inline constexpr float kPierSpacing = 9.41911f;
// Room for the longest dock: the port table's last level leaves the third dock 27 piers long.
inline constexpr int kDockPiers = 28;
// Half the width of a dock's deck.
inline constexpr float kDeckHalfWidth = 3.5f;
// The booth of a dock, behind the root of its deck, in the dock's frame.
inline constexpr float kBoothZ = -8.6f;
// Where a dock's queue ends (the booth's window), in the dock's frame: one pier spacing before
// the first pier, so that the queue path is eight spacings long and a visitor from pier k steps
// onto it at (7 - k) / 8 of its length, where the simulation puts it.
inline constexpr float kWindowZ = -kPierSpacing * 0.5f;
inline constexpr float kQueueStartZ = kPierSpacing * 7.5f;
// The promenade behind the booths.
inline constexpr float kPromenadeZ = -42.0f;

// --- parks ------------------------------------------------------------------------------------
// The park views, one per park slot of the build site (the camera rig's slots are a few units
// off for the second park).
inline constexpr std::array<float, 4> kParkZ = {-173.0f, -335.0f, -482.8f, -627.6f};
// The park views stand this much nearer the camera than the port's frame, so that the camera's
// one pose frames the three docks at the port and a whole park at its slot.
inline constexpr float kParkX = -25.0f;
// In a park's frame: where the road runs through its two gates.
inline constexpr float kParkRoadX = 45.0f;
// The road along the harbour, in the world: from the port's promenade through every park's
// gates to the exit.
inline constexpr float kRoadX = kParkX + kParkRoadX;
// In a park's frame: the entrance gate on its port side, the exit gate on the far side.
inline constexpr float kGateZ = 46.0f;
inline constexpr float kEntranceZ = 38.0f;
// The lane round the outside of a park, for those who walk past it (in the park's frame).
inline constexpr float kSideLaneX = -8.0f;
// The exit of the harbour at the far end of the road.
inline constexpr float kExitZ = -760.0f;
inline constexpr float kLastRoadZ = -700.0f;

// --- camera -------------------------------------------------------------------------------------
// The camera's pose under the rig: behind and above the middle of the port, looking along +x.
// With a 30 degree field of view a 540 x 960 screen shows about 85 units across at the middle
// of the view and from x = -50 to x = 140 up it: the three docks at the port, a whole park at
// its slot, with the first dock and the parks' queues clear of the bottom bar.
inline constexpr engine::Vector3 kCameraOffset{-132.0f, 231.0f, 0.0f};
inline constexpr float kCameraPitch = 55.0f;
inline constexpr float kCameraFieldOfView = 30.0f;

}  // namespace content::harbour
