#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Mixer.h"

namespace engine::audio {

// A mixer without a device: voices keep their playing time on the engine's real-time clock
// (Time::UnscaledNow, scaled by pitch), so a non-looping voice stops playing when its clip's
// time is up. Clips are those added by code and the wave files of the resource folder "Audio".
class NullMixer : public Mixer {
 public:
  NullMixer() = default;

  // Makes a clip of that name and length available (it need not exist as a file).
  void AddClip(std::string name, float lengthSeconds);

  std::shared_ptr<const AudioClip> LoadClip(std::string_view name) override;
  std::vector<std::string> ClipNames() override;
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip,
               const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Position(VoiceId voice) const override;

  std::size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double played = 0.0;  // clip seconds up to `since`
    double since = 0.0;   // real time of the last change
    bool paused = false;
  };
  double Played(const Voice& v) const;
  void ScanFolder();

  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  bool scanned_ = false;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace engine::audio
