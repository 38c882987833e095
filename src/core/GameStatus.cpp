/*
 * Switches the pause flag, the sounds and the game clock together. Pauses are not counted: one
 * Continue ends several Pause calls.
 */
#include "core/GameStatus.h"

#include "core/GameSound.h"
#include "engine/time/Time.h"

namespace Orvane {

void GameStatus::Pause() {
  s_gamePause = true;
  if (GameSound* sound = GameSound::Current()) sound->PauseSound();
  engine::Time::SetTimeScale(0.0f);
}

void GameStatus::Continue() {
  s_gamePause = false;
  if (GameSound* sound = GameSound::Current()) sound->ContinueSound();
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace Orvane
