/*
 * Runs one SoundSource on behalf of the audio manager's pool. Play configures and starts the
 * source; Update then watches for the end of an auto-returning sound or for a Recycle request,
 * clears the source and hands the player back to AudioManger.
 */
#include "features/audio/AudioPlayer.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "features/audio/AudioManger.h"

namespace Orvane {

engine::audio::SoundSource& AudioPlayer::audioSource() {
  // Looks the source up again if it has been destroyed, and adds one if the node has none.
  if (!m_source) {
    m_source = node().GetComponent<engine::audio::SoundSource>();
    if (!m_source) m_source = node().AddComponent<engine::audio::SoundSource>();
  }
  return *m_source.Get();
}

void AudioPlayer::Play(bool loop, bool autoReturnPool, float curVolumn, float volume,
                       std::shared_ptr<const engine::audio::AudioClip> clip) {
  // A request left from the previous use would send the new sound back on the next Update.
  m_recyclePending = false;
  returnToPool = autoReturnPool;
  volumn = volume;
  engine::audio::SoundSource& source = audioSource();
  source.SetLoop(loop);
  source.SetClip(std::move(clip));
  source.SetVolume(curVolumn);
  source.SetSpatial(false);
  source.Play();
}

void AudioPlayer::Show() { audioSource().SetVolume(volumn); }

void AudioPlayer::Hide() { audioSource().SetVolume(0.0f); }

void AudioPlayer::Stop() { audioSource().Stop(); }

void AudioPlayer::Play() {
  // A sound that is already playing is left alone rather than restarted.
  engine::audio::SoundSource& source = audioSource();
  if (source.IsPaused()) {
    source.UnPause();
  } else if (!source.IsPlaying()) {
    source.Play();
  }
}

// Having no source counts as not playing, so an auto-returning player that was given no clip still
// goes back.
bool AudioPlayer::Playing() const { return m_source && m_source.Get()->IsPlaying(); }

void AudioPlayer::Recycle() {
  audioSource().Stop();
  m_recyclePending = true;
}

void AudioPlayer::PlaySpeed(float speed) {
  if (speed < 0.0f) return;
  audioSource().SetPitch(speed);
}

void AudioPlayer::Volumn(float v) { audioSource().SetVolume(v); }

void AudioPlayer::Update() {
  const bool ended = returnToPool && !Playing();
  if (!ended && !m_recyclePending) return;
  m_recyclePending = false;
  engine::audio::SoundSource& source = audioSource();
  source.SetClip(nullptr);
  // Play does not set the pitch, so a changed speed would otherwise carry over to the next sound.
  source.SetPitch(1.0f);
  AudioManger::Instance().Recycle(this);
}

}  // namespace Orvane
