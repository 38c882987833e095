/*
 * Holds the process-wide mixer in a function-local static and creates a NullMixer on demand.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/NullMixer.h"

namespace engine::audio {
namespace {

std::unique_ptr<Mixer>& CurrentMixer() {
  static std::unique_ptr<Mixer> mixer;
  return mixer;
}

}  // namespace

Mixer& Mixer::Current() {
  auto& m = CurrentMixer();
  if (!m) m = std::make_unique<NullMixer>();
  return *m;
}

// Destroys the previous mixer, so references obtained from Current() end here.
void Mixer::SetCurrent(std::unique_ptr<Mixer> mixer) { CurrentMixer() = std::move(mixer); }

}  // namespace engine::audio
