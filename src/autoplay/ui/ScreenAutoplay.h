#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/EconomyAutoplay.h"
#include "autoplay/ui/ScreenTally.h"
#include "engine/core/Json.h"

namespace engine {
class Engine;
}

namespace Orvane {

struct ScreenAutoplayOptions {
  // Game time to play, in seconds.
  double seconds = 3600;
  // Also watch every advertisement offered.
  bool withAds = false;
  // Where the JSON report goes; empty: standard output.
  std::string reportPath;
  std::uint32_t seed = 1;
  // A picture every galleryMinutes of game time into galleryDir (none when empty), taken by
  // takePicture (which writes the current frame to the path it is given).
  std::string galleryDir;
  double galleryMinutes = 10;
  std::function<bool(const std::string& path)> takePicture;
  // The game's calendar starts on a fixed day (runs repeat exactly); otherwise it starts now
  // (a run on a player's save, whose dates must not go back). Either way it runs with game time.
  bool fixedCalendar = true;
};

struct ScreenAutoplayReport {
  // The economy bot's figures, measured on the game's own economy.
  AutoplayReport game;
  long long taps = 0;
  long long swipes = 0;
  ScreenTally tally;
  // Error and warning lines logged during the run, and the first error lines themselves.
  int errorLines = 0;
  int warningLines = 0;
  std::vector<std::string> errors;
  std::vector<std::string> pictures;
  int picturesFailed = 0;
  // Whether the tutorial was over at the end.
  bool tutorialDone = false;

  std::string ToJson() const;
  // What a run reached, without the wall-clock figures: the milestones, the purchases, rewards
  // and windows by kind, the taps and swipes, the final gold and level and the visitors. Two
  // runs of the same build from the same seed give the same record.
  engine::Json Record() const;
};

// Plays the game in `engine` headless through its screen with the screen bot, at frames of
// 0.1 s, for options.seconds of game time. The engine has the game's scenes registered and the
// first scene loading; its store is the one the game plays on. The wall clock of the game runs
// with the game time (see fixedCalendar).
ScreenAutoplayReport RunScreenAutoplay(engine::Engine& engine,
                                       const ScreenAutoplayOptions& options);

// The same, with the report written to options.reportPath (or standard output). Returns 0, or
// 4 (Io) after one error line when the report or a picture cannot be written.
int RunScreenAutoplayToFile(engine::Engine& engine, const ScreenAutoplayOptions& options);

}  // namespace Orvane
