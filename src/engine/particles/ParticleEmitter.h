#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::particles {

// The node's world scale in its own plane (the mean of its x and y): what sizes, speeds and
// widths given in the node's units are multiplied by. Below a screen canvas it includes the
// canvas scale, so effects keep their size relative to the UI at every resolution.
float PlaneScale(const Node& node);

// One live particle, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float size = 1.0f;
  float rotation = 0.0f;  // degrees about the view axis
  Color color = Color::white();
  float age = 0.0f;       // seconds since birth
  float lifetime = 1.0f;  // seconds it lives
  float scale = 1.0f;     // the emitter node's PlaneScale at birth
};

// The emitter's settings; read when particles are born, so they may change at any time.
struct EmitterSettings {
  float duration = 5.0f;    // seconds of one emission cycle
  bool looping = true;      // start the next cycle when one ends
  bool playOnAwake = true;  // play when enabled
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;     // node units per second along the emission direction
  float startSize = 1.0f;      // node units across
  float startRotation = 0.0f;  // degrees
  Color startColor = Color::white();
  float rateOverTime = 10.0f;  // particles per second
  // A burst of `burstCount` particles `burstTime` seconds into every cycle (0: none).
  float burstTime = 0.0f;
  int burstCount = 0;
  // Emission directions spread up to this angle (degrees) around the node's forward axis.
  float spreadAngle = 25.0f;
  // Spread in the node's xy plane around its up axis instead (180: all round): effects on a
  // screen canvas, whose forward axis points into the screen.
  bool emitInPlane = false;
  float gravity = 0.0f;  // downward (world -y) acceleration, node units per second squared
  // Size and alpha at the end of a particle's life, as factors of their start values.
  float endSizeFactor = 1.0f;
  float endAlphaFactor = 1.0f;
  int maxParticles = 1000;
};

// Emits particles from its node's world position and simulates them in world space on game
// time; sizes, speeds and gravity are in the node's units (times PlaneScale). Playing
// runs emission cycles; stopping ends emission while the particles already born live on.
// An emitter with playOnAwake starts whenever it becomes enabled on an active node; disabling
// it stops it and clears its particles.
class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(EmitterSettings s = {}) : settings(s) {}

  EmitterSettings settings;

  // Starts emitting from the start of a cycle (an emitter already emitting carries on).
  void Play();
  // Ends emission; clear = true also removes every live particle.
  void Stop(bool clear = false);
  // Removes every live particle.
  void Clear();
  // Back to the start of the first cycle with no particles (the playing state is kept).
  void Rewind();
  // Advances the emitter by `seconds` as a frame would.
  void Simulate(float seconds);

  // Between Play and Stop, or until a non-looping cycle has ended and its particles died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Emitting or with live particles.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  std::size_t ParticleCount() const { return particles_.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool burstDone_ = false;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine::particles
