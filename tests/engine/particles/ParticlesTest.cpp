/*
 * Tests particle emitters and trails by stepping time in fixed amounts and comparing counts,
 * positions and sizes with values worked out by hand. Most tests advance through engine frames of
 * 0.1 s; the canvas test calls Simulate directly for finer steps. An emitter can stop emitting and
 * still be playing until its last particle dies. The node supplies position, direction and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vector3;
namespace particles = engine::particles;

class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random directions the same on every run.
    engine::Random::Seed(7);
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.0f);
    node_ = engine_.ActiveScene()->CreateRoot("Effect");
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }
  Engine engine_;
  Node* node_ = nullptr;
};

TEST_F(ParticlesTest, OneShotEmitterFinishesWhenItsParticlesDie) {
  particles::EmitterSettings s;
  s.duration = 0.5f;
  s.looping = false;
  s.rateOverTime = 20.0f;
  s.startLifetime = 0.3f;
  s.startSpeed = 10.0f;
  s.spreadAngle = 0.0f;
  s.endAlphaFactor = 0.0f;
  auto* e = node_->AddComponent<particles::ParticleEmitter>(s);
  EXPECT_TRUE(e->IsPlaying());  // plays when enabled
  Frames(2);
  // 20 per second over 0.1 s gives 2 new particles a frame, so 4 after two frames.
  EXPECT_EQ(e->ParticleCount(), 4u);
  const particles::Particle& first = e->Particles().front();
  EXPECT_NEAR(first.position.z, 1.0f, 1e-4f);  // 0.1 s at 10 per second along forward
  // Born in the first frame with age 0 and moved on only by the second.
  EXPECT_NEAR(first.age, 0.1f, 1e-5f);
  // Alpha falls evenly from 1 to 0 over the lifetime, so a third of the way through it is about
  // 0.667.
  EXPECT_NEAR(first.color.a, 1.0f - 0.1f / 0.3f, 1e-4f);
  Frames(3);
  // Five frames make 0.5 s, the whole duration, and without looping emission ends there.
  EXPECT_FALSE(e->IsEmitting());
  EXPECT_TRUE(e->IsPlaying());  // its last particles still live
  // 0.4 s is longer than the 0.3 s lifetime, so the last particles are gone too.
  Frames(4);
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_FALSE(e->IsAlive());
  // Activating the node again replays it.
  node_->SetActive(false);
  node_->SetActive(true);
  EXPECT_TRUE(e->IsPlaying());
  Frames(1);
  // Two is the yield of a single frame, so the replay begins afresh with nothing left from the
  // first run.
  EXPECT_EQ(e->ParticleCount(), 2u);
}

TEST_F(ParticlesTest, LoopingBurstsEveryCycleAndStopClearRewind) {
  particles::EmitterSettings s;
  s.playOnAwake = false;
  s.duration = 1.0f;
  s.rateOverTime = 0.0f;
  s.burstCount = 5;
  s.startLifetime = 10.0f;
  auto* e = node_->AddComponent<particles::ParticleEmitter>(s);
  Frames(3);
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_EQ(e->ParticleCount(), 0u);
  e->Play();
  Frames(1);
  // The rate is 0, so these five come from the burst at the start of the cycle.
  EXPECT_EQ(e->ParticleCount(), 5u);
  Frames(10);  // into the second cycle
  // At 1.1 s the second burst has fired as well, and a lifetime of 10 s keeps the first five
  // alive. The time wraps with the cycle and reads 0.1.
  EXPECT_EQ(e->ParticleCount(), 10u);
  EXPECT_NEAR(e->Time(), 0.1f, 1e-4f);
  e->Stop();
  Frames(1);
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_EQ(e->ParticleCount(), 10u);  // stopping keeps live particles
  e->Clear();
  EXPECT_EQ(e->ParticleCount(), 0u);
  e->Play();
  Frames(3);
  // Goes back to time 0 without stopping, so the next frame fires the burst again; the count of 5
  // is that of one burst alone.
  e->Rewind();
  EXPECT_FLOAT_EQ(e->Time(), 0.0f);
  EXPECT_TRUE(e->IsPlaying());
  Frames(1);
  EXPECT_EQ(e->ParticleCount(), 5u);
}

TEST_F(ParticlesTest, TrailLaysRecentPointsAndClears) {
  auto* trail = node_->AddComponent<particles::Trail>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 5; ++i) {
    node_->SetPosition({static_cast<float>(i), 0, 0});
    Frames(1);
  }
  // The points at x = 0 to 4 are 0.4, 0.3, 0.2, 0.1 and 0 s old by now, so the limit of 0.25 s
  // keeps those at 2, 3 and 4.
  ASSERT_EQ(trail->Points().size(), 3u);  // older than 0.25 s are gone
  EXPECT_FLOAT_EQ(trail->Points().back().position.x, 4.0f);
  // Only 0.2 away from the last point, less than the minimum distance of 0.5.
  node_->SetPosition({4.2f, 0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(trail->Points().back().position.x, 4.0f);  // moved too little
  trail->Clear();
  trail->emitting = false;
  // Far enough for a new point, so the trail stays empty only because emitting is off.
  node_->SetPosition({9, 0, 0});
  Frames(1);
  EXPECT_TRUE(trail->Points().empty());
}

// For effects on a canvas: emission spreads in the node's plane, and sizes, speeds and gravity
// follow the node's scale (a canvas scaled to half the reference halves them all).
TEST_F(ParticlesTest, PlaneEmissionAndNodeScaleForCanvasEffects) {
  node_->SetLocalScale({0.5f, 0.5f, 1.0f});
  particles::EmitterSettings s;
  s.looping = false;
  s.rateOverTime = 0.0f;
  s.burstCount = 50;
  s.emitInPlane = true;
  s.spreadAngle = 180.0f;
  s.startSpeed = 200.0f;
  s.startSize = 40.0f;
  s.gravity = 100.0f;
  auto* e = node_->AddComponent<particles::ParticleEmitter>(s);
  // The step is just long enough to fire the burst. Gravity can change a speed by at most 0.05 in
  // it, which is within the tolerance below.
  e->Simulate(0.001f);
  ASSERT_EQ(e->ParticleCount(), 50u);
  bool upwards = false, downwards = false;
  for (const particles::Particle& p : e->Particles()) {
    EXPECT_FLOAT_EQ(p.velocity.z, 0.0f);
    // The scale of 0.5 halves the speed of 200 to 100 and the size of 40 to 20.
    EXPECT_NEAR(p.velocity.Magnitude(), 100.0f, 0.1f);
    EXPECT_FLOAT_EQ(p.size, 20.0f);
    // Half the speed as a threshold asks for a direction more than 30 degrees above or below the
    // horizontal.
    upwards = upwards || p.velocity.y > 50.0f;
    downwards = downwards || p.velocity.y < -50.0f;
  }
  EXPECT_TRUE(upwards && downwards);  // all round, not a cone
  const float vy = e->Particles().front().velocity.y;
  e->Simulate(0.1f);
  // Gravity is halved as well: 100 * 0.5 over 0.1 s takes 5 off the upward speed.
  EXPECT_NEAR(e->Particles().front().velocity.y, vy - 100.0f * 0.5f * 0.1f, 1e-3f);

  auto* trail = node_->AddComponent<particles::Trail>();
  trail->width = 24.0f;
  EXPECT_FLOAT_EQ(trail->WorldWidth(), 12.0f);
}

}  // namespace
