#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace engine::tween {

// How a node following a path is turned.
enum class PathMode {
  Full3D,          // forward (z) along the path
  Sidescroller2D,  // right (x) along the path, turning about z only
};

// Rotation axes that keep their current angle while a node faces along a path.
enum AxisLock : unsigned { kLockNone = 0, kLockX = 1, kLockY = 2, kLockZ = 4 };

struct PathOptions {
  CurveType type = CurveType::CatmullRom;
  PathMode mode = PathMode::Full3D;
  int resolution = 10;
  // Points (and the facing) in the parent's space instead of world space.
  bool local = false;
  // Turn the node to face along the path, looking `lookAhead` of the path ahead.
  bool lookAlong = false;
  float lookAhead = 0.01f;
  unsigned lockRotation = kLockNone;
  // Called with the index of each waypoint reached (0 is the first given point).
  std::function<void(int)> onWaypoint;
  // Each called once when the tween first reaches that fraction of the path.
  std::vector<std::pair<float, std::function<void()>>> onPercent;
};

// Moves `node` along a curve through `points`. The path starts where the node is when the tween
// starts (that position is put in front of the points unless it is the first of them).
Tween Path(Node& node, std::vector<Vector3> points, float duration, PathOptions options = {});
// The same with points in the parent's space.
Tween LocalPath(Node& node, std::vector<Vector3> points, float duration, PathOptions options = {});

// The rotation that faces along `direction` in `mode`, with the locked axes of `current` kept.
Quaternion FacingRotation(Vector3 direction, PathMode mode, unsigned lockRotation,
                          Quaternion current);

}  // namespace engine::tween
