#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace content::harbour {

// The pooled coin burst "Objs/SceneGoldEffect" where a ticket is paid.
std::unique_ptr<engine::Node> MakeGoldEffect();
// Fireworks over a place while the speed boost runs: one-shot bursts that end by themselves,
// so the place plays them again each time they finish. Inactive until played.
std::unique_ptr<engine::Node> MakeFireworks(const std::string& name);

void RegisterEffectPrefabs();

}  // namespace content::harbour
