#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::particles {

// A point of a trail, in world space.
struct TrailPoint {
  Vector3 position;
  float age = 0.0f;  // seconds since it was laid
};

// Lays a line of recent world positions of its node behind it; points older than `time`
// disappear. Runs on game time after the frame's movement (LateUpdate). Drawn as a ribbon that
// thins and fades with age.
class Trail : public Component {
 public:
  float time = 0.5f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // how far the node moves before the next point (world units)
  bool emitting = true;            // lay new points
  float width = 0.3f;              // across the newest point, in node units (times PlaneScale)
  Color color{1.0f, 1.0f, 1.0f, 0.8f};  // at the newest point; older points fade out

  void Clear() { points_.clear(); }
  // Oldest first.
  const std::vector<TrailPoint>& Points() const { return points_; }
  // Advances the trail by `seconds` as a frame would.
  void Simulate(float seconds);
  // The width of the newest point in world units.
  float WorldWidth() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::vector<TrailPoint> points_;
};

}  // namespace engine::particles
