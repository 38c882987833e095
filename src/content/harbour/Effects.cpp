/*
 * Sets up one-shot particle effects: a coin burst and a staggered round of fireworks. Both start
 * from the settings made by Burst, then adjust spread, gravity and fading for their own emitters.
 * The emitters are created before the play control is added to the root. The coin burst is
 * registered as a prefab, whereas fireworks are made directly under a name the caller picks.
 */
#include "content/harbour/Effects.h"

#include <string>

#include "content/harbour/Builder.h"
#include "content/showcase/scene/Palette.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/effects/PooledEffect.h"

namespace content::harbour {

using engine::Color;
using engine::Node;
using engine::Vector3;
using engine::particles::EmitterSettings;

EmitterSettings Burst(Color color, int count, float speed, float size, float life) {
  EmitterSettings s;
  s.looping = false;
  s.playOnAwake = true;
  s.duration = life;
  // With no steady rate, the particles come from the burst at time zero; maxParticles equals
  // count, so the whole burst fits.
  s.rateOverTime = 0.0f;
  s.burstTime = 0.0f;
  s.burstCount = count;
  s.startSpeed = speed;
  s.startSize = size;
  s.startLifetime = life;
  s.startColor = color;
  s.endAlphaFactor = 0.0f;
  s.maxParticles = count;
  return s;
}

std::unique_ptr<Node> MakeGoldEffect() {
  auto root = std::make_unique<Node>("SceneGoldEffect");
  // Turning -90 degrees about x points the emitter's z axis straight up.
  Node* coins = Empty(*root, "Coins", {0, 0, 0}, {-90, 0, 0});
  EmitterSettings s = Burst(palette::Gold, 10, 9.0f, 1.1f, 0.9f);
  s.spreadAngle = 40.0f;
  s.gravity = 18.0f;
  s.endSizeFactor = 0.7f;
  // This replaces the full fade set by Burst, so coins are still partly visible when their life
  // ends.
  s.endAlphaFactor = 0.6f;
  coins->AddComponent<engine::particles::ParticleEmitter>(s);
  Node* glint = Empty(*root, "Glint", {0, 0, 0}, {-90, 0, 0});
  EmitterSettings g = Burst(palette::Lemon, 6, 4.0f, 0.6f, 0.6f);
  g.spreadAngle = 70.0f;
  g.endSizeFactor = 0.2f;
  glint->AddComponent<engine::particles::ParticleEmitter>(g);
  root->AddComponent<Orvane::ParticlePlayControll>();
  root->AddComponent<Orvane::PooledEffect>();
  return root;
}

std::unique_ptr<Node> MakeFireworks(const std::string& name) {
  auto root = std::make_unique<Node>(name);
  const Color colours[] = {palette::Candy, palette::Lemon,     palette::Mint,
                           palette::Lilac, palette::StripeRed, palette::Sky};
  const Vector3 spots[] = {{-6, 26, 10}, {14, 32, -14}, {30, 24, 8},
                           {4, 36, -2},  {22, 30, 20},  {-10, 30, -18}};
  for (int i = 0; i < 6; ++i) {
    Node* shell = Empty(*root, "Shell" + std::to_string(i), spots[i], {-90, 0, 0});
    EmitterSettings s = Burst(colours[i], 40, 12.0f, 1.6f, 1.3f);
    s.spreadAngle = 180.0f;
    s.gravity = 6.0f;
    s.endSizeFactor = 0.5f;
    // The shells go off one after another over about two seconds.
    s.duration = 1.3f + static_cast<float>(i) * 0.35f;
    // Shell 5 waits 5 * 0.35 = 1.75 seconds, and its duration of 1.3 + 1.75 = 3.05 covers both the
    // wait and the particles' life.
    s.burstTime = static_cast<float>(i) * 0.35f;
    s.startLifetime = 1.3f;
    shell->AddComponent<engine::particles::ParticleEmitter>(s);
  }
  root->AddComponent<Orvane::ParticlePlayControll>();
  // Burst turns playOnAwake on, so an active root would let the shells go off before they are
  // wanted.
  root->SetActive(false);
  return root;
}

void RegisterEffectPrefabs() {
  engine::Resources::RegisterPrefab("Objs/SceneGoldEffect", MakeGoldEffect);
}

}  // namespace content::harbour
