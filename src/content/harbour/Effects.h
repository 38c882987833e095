#pragma once

#include <memory>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace content::harbour {

// A burst of `count` particles that plays once (one cycle, no looping) and fades out.
engine::particles::EmitterSettings Burst(engine::Color color, int count, float speed, float size,
                                         float life);

// The pooled coin burst "Objs/SceneGoldEffect" where a ticket is paid.
std::unique_ptr<engine::Node> MakeGoldEffect();
// Fireworks over a place while the speed boost runs: one-shot bursts that end by themselves,
// so the place plays them again each time they finish. Inactive until played.
std::unique_ptr<engine::Node> MakeFireworks(const std::string& name);

void RegisterEffectPrefabs();

}  // namespace content::harbour
