#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

// Runs the engine without a window: frames of a fixed length, back to back, as fast as the
// machine allows (or, paced, no faster than the clock), until a frame or time limit is reached
// or the engine is asked to quit.
class HeadlessDriver {
 public:
  HeadlessDriver(Engine& engine, float frameSeconds) : engine_(engine), dt_(frameSeconds) {}

  // Returns the number of frames run. With neither limit it runs until a quit is requested.
  std::int64_t Run(std::optional<std::int64_t> frames, std::optional<double> seconds);
  float FrameSeconds() const { return dt_; }
  // Paced: each frame waits until its time on the steady clock has come, so that a second of
  // play takes a second (soak tests and drills that measure in play time).
  void SetPaced(bool paced) { paced_ = paced; }

 private:
  Engine& engine_;
  float dt_;
  bool paced_ = false;
};

}  // namespace engine
