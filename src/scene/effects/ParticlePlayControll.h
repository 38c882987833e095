#pragma once

#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace Orvane {

// A one-shot effect (fireworks, a coin burst): Play activates it, and it switches its object
// off by itself once none of its emitters plays any more, so a later Play shows it again.
class ParticlePlayControll : public engine::Component {
 public:
  std::vector<engine::particles::ParticleEmitter*> par;
  std::map<engine::particles::ParticleEmitter*, engine::Vector3> Scale;

  void Awake() override;
  void Update() override;
  // Activates the effect; `restart` rewinds and plays every emitter.
  void Play(bool restart);
  // Every emitter's local scale becomes its first seen scale times `mul`.
  void SetScale(float mul);
  bool AnyPlaying() const;

 private:
  void Collect();
};

}  // namespace Orvane
