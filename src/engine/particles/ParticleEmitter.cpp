/*
 * Simulates particles on the CPU and decides when new ones are born. Each Update passes the frame
 * time to Simulate, which first ages, moves and removes live particles, then walks through the
 * emission cycle and calls Emit for bursts and the steady rate. emitting_ says whether cycles run;
 * playing_ also covers the time in which the last particles of a finished one-shot cycle die out.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace engine::particles {

float PlaneScale(const Node& node) {
  const Vector3 s = node.LossyScale();
  return (std::abs(s.x) + std::abs(s.y)) * 0.5f;
}

void ParticleEmitter::OnEnable() {
  ComponentRegistry<ParticleEmitter>::Add(this);
  if (settings.playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
  ComponentRegistry<ParticleEmitter>::Remove(this);
  Stop(true);
}

void ParticleEmitter::Update() { Simulate(engine::Time::DeltaTime()); }

void ParticleEmitter::Play() {
  // Live particles from an earlier run are kept; only the cycle starts over.
  if (!emitting_) {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    burstDone_ = false;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  emitDebt_ = 0.0f;
  if (clear) Clear();
}

void ParticleEmitter::Clear() { particles_.clear(); }

// emitting_ is left alone, so after a finished one-shot cycle Play is still needed to emit again.
void ParticleEmitter::Rewind() {
  Clear();
  time_ = 0.0f;
  emitDebt_ = 0.0f;
  burstDone_ = false;
}

void ParticleEmitter::Emit(int count) {
  if (!GetNode()) return;
  const Vector3 origin = node().Position();
  const Quaternion facing = node().Rotation();
  const float spread = std::max(settings.spreadAngle, 0.0f);
  const float scale = PlaneScale(node());
  // Particles beyond maxParticles are dropped, not postponed: the caller has already taken them
  // off its debt.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Vector3 direction;
    if (settings.emitInPlane) {
      // The angle is measured from the node's up axis: 0 points up, 90 points right.
      const float a = Random::Range(-spread, spread) * Mathf::Deg2Rad;
      direction = facing * Vector3{std::sin(a), std::cos(a), 0.0f};
    } else {
      const Quaternion tilt =
          Quaternion::Euler(Random::Range(-spread, spread), Random::Range(-spread, spread), 0.0f);
      direction = (facing * tilt) * Vector3::forward();
    }
    Particle p;
    p.position = origin;
    p.velocity = direction * (settings.startSpeed * scale);
    p.scale = scale;
    p.size = settings.startSize * scale;
    p.rotation = settings.startRotation;
    p.color = settings.startColor;
    // The lower bound keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(settings.startLifetime, 1e-3f);
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds < 0.0f) return;
  // Live particles age and move whether or not the emitter still emits.
  const Vector3 fall = Vector3::down() * (settings.gravity * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += fall * p.scale;
    p.position += p.velocity * seconds;
    const float t = std::min(p.age / p.lifetime, 1.0f);
    // Size and alpha are worked out from the current settings, so changing startSize also affects
    // live particles. With an endSizeFactor of 0, a particle a quarter through its life has 0.75
    // of its start size.
    p.size = settings.startSize * p.scale * Mathf::LerpUnclamped(1.0f, settings.endSizeFactor, t);
    p.color.a = settings.startColor.a * Mathf::LerpUnclamped(1.0f, settings.endAlphaFactor, t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    // A duration of 0 would make every step 0, and a looping emitter would never leave the loop
    // below.
    const float duration = std::max(settings.duration, 1e-3f);
    float left = seconds;
    while (left > 0.0f && emitting_) {
      // Steps stop at the cycle's end, so a long frame is split: at 4.9 of 5 seconds, a 0.3 second
      // frame runs 0.1, wraps, then runs 0.2.
      const float step = std::min(left, duration - time_);
      const float before = time_;
      time_ += step;
      left -= step;
      // Both ends are inclusive so that a burstTime of 0 fires in the first step; burstDone_ keeps
      // a time on the border of two steps from firing twice.
      if (!burstDone_ && settings.burstCount > 0 && before <= settings.burstTime &&
          settings.burstTime <= time_) {
        Emit(settings.burstCount);
        burstDone_ = true;
      }
      // Fractions of a particle carry over: at 10 per second and 0.016 second steps the debt grows
      // by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
      emitDebt_ += step * std::max(settings.rateOverTime, 0.0f);
      const int count = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(count);
      Emit(count);
      if (time_ >= duration) {
        if (settings.looping) {
          time_ = 0.0f;
          burstDone_ = false;
        } else {
          emitting_ = false;
        }
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine::particles
