#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The frame clock, read anywhere; the engine's main loop advances it.
class Time {
 public:
  // Seconds of the current frame, scaled by the time scale.
  static float DeltaTime() { return s_.deltaTime; }
  static float UnscaledDeltaTime() { return s_.unscaledDeltaTime; }
  // Game seconds since start (scaled), and real seconds since start.
  static double Now() { return s_.time; }
  static double UnscaledNow() { return s_.unscaledTime; }
  static float FixedDeltaTime() { return s_.fixedDeltaTime; }
  static float TimeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
  static std::int64_t FrameCount() { return s_.frameCount; }
  // True while fixed steps run (DeltaTime then reads the fixed step).
  static bool InFixedStep() { return s_.inFixedStep; }

 private:
  friend class Engine;
  using State = TimeState;
  static inline State s_{};
};

}  // namespace engine
