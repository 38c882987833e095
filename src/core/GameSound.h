#pragma once

#include <string>

namespace Orvane {

// The game's sounds as the application core sees them. The audio manager belongs to the side
// features, above this layer; it plugs itself in here so that the pause switch (GameStatus) and
// the windows' close buttons reach it without including it. Nothing plugged in: silence.
class GameSound {
 public:
  virtual ~GameSound() = default;
  // A one-shot effect by clip name.
  virtual void PlayEffectSound(const std::string& name) = 0;
  // Mutes / restores every sound handed out (only while sound is switched on).
  virtual void PauseSound() = 0;
  virtual void ContinueSound() = 0;

  // The plugged-in sounds, or nullptr.
  static GameSound* Current() { return s_current; }
  // nullptr unplugs; an object unplugs itself when it goes.
  static void SetCurrent(GameSound* sound) { s_current = sound; }
  // Plays an effect when sounds are plugged in.
  static void Play(const std::string& name) {
    if (s_current) s_current->PlayEffectSound(name);
  }

 private:
  static inline GameSound* s_current = nullptr;
};

}  // namespace Orvane
