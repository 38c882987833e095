#pragma once

namespace Orvane {

// The game's pause switch while a full-screen advertisement plays: the game clock stands still
// (time scale 0) and every sound handed out is muted (GameSound) until Continue.
class GameStatus {
 public:
  static void Pause();
  static void Continue();
  static bool GamePause() { return s_gamePause; }

 private:
  static inline bool s_gamePause = false;
};

}  // namespace Orvane
