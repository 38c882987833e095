/*
 * Collects the emitters below the node, inactive ones included, and drives them as one.
 */
#include "scene/effects/ParticleControll.h"

#include "engine/scene/Node.h"

namespace Orvane {

void ParticleControll::Awake() { Collect(); }

void ParticleControll::Collect() {
  par = node().GetComponentsInChildren<engine::particles::ParticleEmitter>(true);
}

void ParticleControll::Play(bool restart) {
  // Play may come before Awake has filled the list, so it is filled here if needed.
  if (par.empty()) Collect();
  for (auto* p : par) {
    if (restart) p->Rewind();
    p->Play();
  }
}

void ParticleControll::Stop() {
  for (auto* p : par) p->Stop();
}

bool ParticleControll::IsPlaying() const {
  for (auto* p : par)
    if (p->IsPlaying()) return true;
  return false;
}

}  // namespace Orvane
