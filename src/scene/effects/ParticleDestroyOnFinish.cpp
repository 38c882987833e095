/*
 * Looks up the emitters anew on each update, so late additions count; an object without emitters
 * goes at the first update.
 */
#include "scene/effects/ParticleDestroyOnFinish.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace Orvane {

void ParticleDestroyOnFinish::Update() {
  for (auto* p : node().GetComponentsInChildren<engine::particles::ParticleEmitter>(true))
    if (p->IsPlaying()) return;
  engine::Node::Destroy(GetNode());
}

}  // namespace Orvane
