/*
 * Records where a node has been as a list of aging points, advanced once per LateUpdate.
 */
#include "engine/particles/Trail.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace engine::particles {

void Trail::OnEnable() { ComponentRegistry<Trail>::Add(this); }

void Trail::OnDisable() { ComponentRegistry<Trail>::Remove(this); }

void Trail::LateUpdate() { Simulate(engine::Time::DeltaTime()); }

float Trail::WorldWidth() const { return GetNode() ? width * PlaneScale(node()) : width; }

void Trail::Simulate(float seconds) {
  // Points age and expire even when emitting is off, so the trail runs out by itself. Aging comes
  // before laying, so a new point starts at age 0.
  for (TrailPoint& p : points_) p.age += seconds;
  std::erase_if(points_, [this](const TrailPoint& p) { return p.age > time; });
  if (!emitting || !GetNode()) return;
  const Vector3 here = node().Position();
  // Distance is measured from the last point laid, not the last frame, so slow movement adds up.
  if (points_.empty() ||
      Vector3::Distance(points_.back().position, here) >= std::max(minVertexDistance, 0.0f))
    points_.push_back({here, 0.0f});
}

}  // namespace engine::particles
