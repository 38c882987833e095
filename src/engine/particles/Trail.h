#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::particles {

// A point of a trail, in world space.
struct TrailPoint {
  Vector3 position;
  float age = 0.0f;  // seconds since it was laid
};

// Lays a line of recent world positions of its node behind it; points older than `time`
// disappear. Runs on game time after the frame's movement (LateUpdate).
class Trail : public Component {
 public:
  float time = 0.5f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // how far the node moves before the next point
  bool emitting = true;            // lay new points

  void Clear() { points_.clear(); }
  // Oldest first.
  const std::vector<TrailPoint>& Points() const { return points_; }
  // Advances the trail by `seconds` as a frame would.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::vector<TrailPoint> points_;
};

}  // namespace engine::particles
