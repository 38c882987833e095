/*
 * Starts a group of emitters and switches the node off when they have all stopped.
 */
#include "scene/effects/ParticlePlayControll.h"

#include "engine/scene/Node.h"

namespace Orvane {

void ParticlePlayControll::Awake() { Collect(); }

void ParticlePlayControll::Collect() {
  par = node().GetComponentsInChildren<engine::particles::ParticleEmitter>(true);
}

void ParticlePlayControll::Play(bool restart) {
  if (restart) {
    if (par.empty()) Collect();
    for (auto* p : par) {
      p->Rewind();
      p->Play();
    }
  }
  // Comes after the emitters have started, since Update switches off a node with none playing.
  node().SetActive(true);
}

bool ParticlePlayControll::AnyPlaying() const {
  for (auto* p : par)
    if (p->IsPlaying()) return true;
  return false;
}

void ParticlePlayControll::Update() {
  if (!AnyPlaying()) node().SetActive(false);
}

void ParticlePlayControll::SetScale(float mul) {
  // First scales are stored once, so factors do not compound: 2 and then 3 gives 3, not 6.
  if (Scale.empty()) {
    for (auto* p : par) Scale[p] = p->node().LocalScale();
  }
  for (auto& [p, first] : Scale) p->node().SetLocalScale(first * mul);
}

}  // namespace Orvane
