#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::audio {
class SoundSource;
}

namespace Orvane {

// One sound player of the audio manager's pool, on its own object under the manager's
// "AudioPlayer" object. `volumn` is the volume it plays at while sound is switched on; muting
// sets the source's volume to 0 and leaves the sound running.
class AudioPlayer : public engine::Component {
 public:
  bool returnToPool = false;
  float volumn = 1.0f;

  // Starts `clip` at curVolumn (0 while sound is off), remembering volumn for Show.
  void Play(bool loop, bool autoReturnPool, float curVolumn, float volumn,
            std::shared_ptr<const engine::audio::AudioClip> clip);
  void Show();
  void Hide();
  void Stop();
  // Resumes a paused sound, or starts the clip again when it ended.
  void Play();
  bool Playing() const;
  // Stops and goes back to the pool on the next frame.
  void Recycle();
  // Playback speed; a negative speed is ignored.
  void PlaySpeed(float speed);
  void Volumn(float v);

  engine::audio::SoundSource& audioSource();
  const engine::audio::SoundSource* Source() const { return m_source.Get(); }

  void Update() override;

 private:
  engine::ui::TrackedRef<engine::audio::SoundSource> m_source;
  bool m_recyclePending = false;
};

}  // namespace Orvane
