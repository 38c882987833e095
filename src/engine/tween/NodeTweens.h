#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace engine::tween {

// Tweens of a node's transform. Each is bound to the node (SetTarget): killing the node's
// tweens reaches it, and it dies with the node.

// World position; the per-axis forms change one coordinate only.
Tween Move(Node& node, Vector3 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveZ(Node& node, float to, float duration);
// Local position.
Tween LocalMove(Node& node, Vector3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween LocalMoveZ(Node& node, float to, float duration);

// World / local rotation to Euler angles in degrees, the shortest way.
Tween Rotate(Node& node, Vector3 eulerDegrees, float duration);
Tween LocalRotate(Node& node, Vector3 eulerDegrees, float duration);
// Adds Euler angles to the current local rotation, full turns included (-720 spins twice).
Tween LocalRotateBy(Node& node, Vector3 eulerDegrees, float duration);

// Local scale.
Tween Scale(Node& node, Vector3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleX(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);
Tween ScaleZ(Node& node, float to, float duration);

// Shakes the local rotation around its start: `vibrato` changes of direction per second,
// each up to `strength` degrees per axis, their directions varying by up to `randomness`
// degrees; fadeOut lets the shake die down towards the end. Ends at the start rotation.
Tween ShakeRotation(Node& node, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
// The same strength on every axis.
Tween ShakeRotation(Node& node, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
// Punches the local scale towards start + punch and lets it spring back: `vibrato`
// oscillations, `elasticity` (0 to 1) how far it swings back beyond the start. Ends at the
// start scale.
Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// The same on the local position.
Tween PunchPosition(Node& node, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

}  // namespace engine::tween
