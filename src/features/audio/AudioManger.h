#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSound.h"
#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

class AudioPlayer;

// Plays every sound of the game through a pool of sound players under the object
// "AudioPlayer", which survives scene loads. One-shot effects go back to the pool when they
// end; a looped sound (the music) is handed to its caller, who recycles it. Switching sound
// off mutes every handed-out player without stopping it, so switching it on resumes each at
// its own volume. It plugs itself into GameSound for the pause switch and the windows.
class AudioManger : public Singleton<AudioManger>, public GameSound {
 public:
  AudioManger() = default;
  ~AudioManger() override;

  float BGVolume = 0.7f;
  float EffectVolume = 1.0f;
  float LightEffectVolume = 0.75f;

  bool PlaySound() const { return playSound; }
  // Stores the switch and mutes or restores every handed-out player, last first.
  void PlaySound(bool on);

  // A one-shot at EffectVolume; its player returns to the pool when the sound ends.
  void PlayEffectSound(const std::string& name) override;
  // A sound at EffectVolume that stays with the caller until its Recycle().
  AudioPlayer* PlayEffectSound(const std::string& name, bool loop);

  // Around full-screen ads: mute / restore every handed-out player, only while sound is on.
  void PauseSound() override;
  void ContinueSound() override;

  // Deactivates the player and puts it back in the pool.
  void Recycle(AudioPlayer* player);
  // Stops every player and forgets the pool.
  void Clean();

  // The players handed out, oldest first, and the idle ones (those still alive).
  std::vector<AudioPlayer*> UsingPlayers() const;
  std::vector<AudioPlayer*> IdlePlayers() const;
  bool HasClip(const std::string& name) const { return audioClip.count(name) > 0; }

 protected:
  void InitSingleton() override;

 private:
  // The "AudioPlayer" object, made again when its engine went (tests run many engines).
  engine::Node* Center();
  AudioPlayer* GetPlayer(const std::string& name);
  void SoundPlay(const std::string& name, float volume, bool loop, bool autoReturn,
                 AudioPlayer* player);
  void DropGone();

  bool playSound = true;
  std::map<std::string, std::shared_ptr<const engine::audio::AudioClip>> audioClip;
  engine::ui::TrackedRef<engine::Node> AudioCenter;
  std::vector<engine::ui::TrackedRef<AudioPlayer>> audioPlayers;
  std::vector<engine::ui::TrackedRef<AudioPlayer>> usingAudioPlayer;
};

}  // namespace Orvane
