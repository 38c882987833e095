/*
 * Scales emitter settings and nodes in place, so repeated calls compound: a scale of 2 applied
 * twice makes startSize four times as large.
 */
#include "scene/effects/ParticleScale.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace Orvane {

void ParticleScale::ScaleParticleSystem(engine::Node& object) {
  for (auto* p : object.GetComponentsInChildren<engine::particles::ParticleEmitter>(true)) {
    p->settings.startSize *= scale;
    p->settings.startSpeed *= scale;
    p->settings.startRotation *= scale;
    p->node().SetLocalScale(p->node().LocalScale() * scale);
  }
  // The object's own scale is set, not multiplied.
  object.SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Orvane
