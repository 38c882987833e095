/*
 * Drives one mixer voice on behalf of a component. Settings are kept here and survive between
 * sounds; Push forwards them only while a voice is held. `voice_` stays set after a sound ends by
 * itself, so IsPlaying asks the mixer.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

namespace engine::audio {

// Setting the same clip again leaves the sound running.
void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void SoundSource::SetLoop(bool loop) {
  settings_.loop = loop;
  Push();
}

void SoundSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void SoundSource::SetPitch(float pitch) {
  // Pitch 0 is allowed; negative values become 0.
  settings_.pitch = std::max(pitch, 0.0f);
  Push();
}

void SoundSource::SetSpatial(bool spatial) {
  settings_.spatial = spatial;
  Push();
}

void SoundSource::Push() {
  if (voice_ != 0) Mixer::Current().Update(voice_, settings_);
}

void SoundSource::Play() {
  // Gives up the old voice first, so one source never holds two.
  Stop();
  if (!clip_) return;
  voice_ = Mixer::Current().Play(clip_, settings_);
}

void SoundSource::Stop() {
  if (voice_ != 0) Mixer::Current().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void SoundSource::Pause() {
  // A sound that has already ended cannot become paused.
  if (voice_ == 0 || paused_ || !Mixer::Current().IsPlaying(voice_)) return;
  Mixer::Current().SetPaused(voice_, true);
  paused_ = true;
}

void SoundSource::UnPause() {
  if (voice_ == 0 || !paused_) return;
  Mixer::Current().SetPaused(voice_, false);
  paused_ = false;
}

bool SoundSource::IsPlaying() const { return voice_ != 0 && Mixer::Current().IsPlaying(voice_); }

float SoundSource::Time() const { return voice_ != 0 ? Mixer::Current().Position(voice_) : 0.0f; }

}  // namespace engine::audio
