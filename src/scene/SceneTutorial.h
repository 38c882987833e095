#pragma once

namespace Orvane {

// The tutorial steps the scene asks about, shows and finishes (steps 1 to 6 of NewHandType).
// Without a tutorial controller every step counts as finished, so nothing holds the game.
class SceneTutorial {
 public:
  static bool IsFinished(int step);
  // The last step is finished.
  static bool IsComplete();
  static void Finish(int step);
  static void AddToShow(int step);
};

}  // namespace Orvane
