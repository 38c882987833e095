#include "core/GameStatus.h"

#include "engine/time/Time.h"

namespace Orvane {

void GameStatus::Pause() {
  s_gamePause = true;
  engine::Time::SetTimeScale(0.0f);
}

void GameStatus::Continue() {
  s_gamePause = false;
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace Orvane
