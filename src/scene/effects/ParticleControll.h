#pragma once

#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Plays and stops every particle emitter under its object (a boat's wake, a figure's speed-up
// trail).
class ParticleControll : public engine::Component {
 public:
  std::vector<engine::particles::ParticleEmitter*> par;

  void Awake() override;
  // Plays all emitters, from the start of their cycle when `restart`.
  void Play(bool restart);
  void Stop();
  bool IsPlaying() const;

 private:
  void Collect();
};

}  // namespace Orvane
