/*
 * Pulses emission through each renderer's property block. Collect stores the base colours, Play
 * starts the cycle from dark, Update scales those colours along a triangle wave, and Stop puts
 * them back with a factor of 1.
 */
#include "scene/effects/MatFlash.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace Orvane {

void MatFlash::Start() { Collect(); }

void MatFlash::Collect() {
  // Gathered once: reading again during a flash would take the flashed colours as the base.
  if (!renderers.empty()) return;
  renderers = node().GetComponentsInChildren<engine::MeshRenderer>(true);
  initial.clear();
  for (engine::MeshRenderer* r : renderers) {
    engine::Color c = r->GetMaterial() ? r->GetMaterial()->emission : engine::Color::black();
    r->PropertyBlock().TryGetColor(engine::MaterialPropertyBlock::kEmissionColor, c);
    initial.push_back(c);
  }
}

void MatFlash::Apply(float value) {
  for (std::size_t i = 0; i < renderers.size() && i < initial.size(); ++i) {
    engine::MaterialPropertyBlock block;
    // The current block is read first so that its other properties survive the write.
    renderers[i]->GetPropertyBlock(block);
    const engine::Color c = initial[i];
    block.SetColor(engine::MaterialPropertyBlock::kEmissionColor,
                   {c.r * value, c.g * value, c.b * value, c.a});
    renderers[i]->SetPropertyBlock(block);
  }
}

void MatFlash::Play() {
  Collect();
  playing_ = true;
  time_ = 0.0f;
  Apply(0.0f);
}

void MatFlash::Stop() {
  if (!playing_) return;
  playing_ = false;
  Apply(1.0f);
}

void MatFlash::Update() {
  if (!playing_) return;
  time_ = std::fmod(time_ + engine::Time::DeltaTime(), 2.0f * kHalfSeconds);
  // Up for the first half of each cycle, down for the second.
  const float rising = 1.0f - std::fabs(time_ - kHalfSeconds) / kHalfSeconds;
  // At 0.25 seconds rising is 0.5, which gives 3.5 times the base; the peak of 7 comes at 0.5
  // seconds.
  Apply(kPeak * rising);
}

}  // namespace Orvane
