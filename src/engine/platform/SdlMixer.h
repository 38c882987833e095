#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Mixer.h"

struct Mix_Chunk;

namespace engine::platform {

// The sound device: plays the wave files of the resource folder "Audio" through SDL2_mixer,
// one mixer channel per voice (more channels are opened when all are busy). SDL2_mixer has no
// playback-rate control, so pitch changes only the reported position, not the sound.
class SdlMixer : public audio::Mixer {
 public:
  // nullptr (and one info line) when there is no audio device.
  static std::unique_ptr<SdlMixer> Open();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  std::shared_ptr<const audio::AudioClip> LoadClip(std::string_view name) override;
  std::vector<std::string> ClipNames() override;
  audio::VoiceId Play(const std::shared_ptr<const audio::AudioClip>& clip,
                      const audio::VoiceSettings& settings) override;
  void Stop(audio::VoiceId voice) override;
  void SetPaused(audio::VoiceId voice, bool paused) override;
  void Update(audio::VoiceId voice, const audio::VoiceSettings& settings) override;
  bool IsPlaying(audio::VoiceId voice) const override;
  float Position(audio::VoiceId voice) const override;

 private:
  SdlMixer() = default;
  struct Voice {
    int channel = -1;
    std::shared_ptr<const audio::AudioClip> clip;
    audio::VoiceSettings settings;
    double played = 0.0;  // clip seconds up to `since`
    double since = 0.0;   // device seconds of the last change
    bool paused = false;
  };
  Mix_Chunk* ChunkFor(const audio::AudioClip& clip);
  const Voice* Find(audio::VoiceId id) const;
  double Played(const Voice& v) const;
  static double Now();

  std::map<std::string, std::shared_ptr<const audio::AudioClip>> clips_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file
  std::unordered_map<audio::VoiceId, Voice> voices_;
  std::vector<audio::VoiceId> channelOwner_;
  audio::VoiceId next_ = 0;
};

// Makes the sound device the current mixer, or keeps the null mixer (with one info line)
// when running headless or when no device opens.
void InstallSoundDevice(bool headless);

}  // namespace engine::platform
