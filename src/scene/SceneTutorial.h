#pragma once

namespace Orvane {

class KTGameCtr;

// The tutorial steps the scene asks about, shows and finishes (steps 1 to 6 of NewHandType),
// through the game's tutorial controller. Without the controller (a build without the tutorial)
// every step counts as finished, so that nothing holds the game.
class SceneTutorial {
 public:
  static bool IsFinished(const KTGameCtr& game, int step);
  // The last step is finished.
  static bool IsComplete(const KTGameCtr& game);
  static void Finish(const KTGameCtr& game, int step);
  static void AddToShow(const KTGameCtr& game, int step);
};

}  // namespace Orvane
