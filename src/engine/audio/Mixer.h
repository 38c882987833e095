#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// One playing sound of a mixer; 0 is never a voice.
using VoiceId = std::uint32_t;

struct VoiceSettings {
  bool loop = false;
  float volume = 1.0f;   // 0 to 1
  float pitch = 1.0f;    // playback speed factor
  bool spatial = false;  // false: plain stereo (2D)
};

// The sound back end. Sound sources start voices on it and query them; the SDL2_mixer back end
// plays them, the null mixer only keeps their time. One mixer is current per process.
class Mixer {
 public:
  virtual ~Mixer() = default;

  // The clip named `name` of the "Audio" resource folder, or nullptr.
  virtual std::shared_ptr<const AudioClip> LoadClip(std::string_view name) = 0;
  // The names of every clip of the "Audio" folder.
  virtual std::vector<std::string> ClipNames() = 0;

  // Starts `clip` from its beginning; 0 when it cannot be played.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip,
                       const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  // Started, not stopped, not paused, and (unless looping) not past its end.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float Position(VoiceId voice) const = 0;

  // The current mixer; a null mixer until another is set.
  static Mixer& Current();
  // Makes `mixer` current (nullptr: back to a fresh null mixer).
  static void SetCurrent(std::unique_ptr<Mixer> mixer);
};

}  // namespace engine::audio
