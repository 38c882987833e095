#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine::audio {

// Plays one clip at a time through the current mixer. Changes of volume, pitch and loop apply
// to a running sound at once. The sound stops when the component is disabled or destroyed.
class SoundSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // A new clip stops the running sound.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool Loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  float Volume() const { return settings_.volume; }
  void SetVolume(float volume);
  float Pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);
  // False: plain two-dimensional sound (no position in the scene).
  bool Spatial() const { return settings_.spatial; }
  void SetSpatial(bool spatial);

  // Starts the clip from its beginning (nothing without a clip).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  bool IsPaused() const { return paused_ && voice_ != 0; }
  // Seconds into the clip.
  float Time() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void Push();

  std::shared_ptr<const AudioClip> clip_;
  VoiceSettings settings_;
  VoiceId voice_ = 0;
  bool paused_ = false;
};

}  // namespace engine::audio
