#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/ui/ScreenDriver.h"
#include "autoplay/ui/ScreenFinger.h"
#include "autoplay/ui/ScreenReader.h"
#include "autoplay/ui/ScreenTally.h"

namespace engine {
class Engine;
}

namespace Orvane {

// Plays the game through its screen only. After every frame it notes the windows that opened;
// when its finger is free it asks each of its drivers what it would do and carries out the
// most urgent offer (the first of equal ones), as a gesture for the following frames.
class ScreenBot {
 public:
  // Game seconds between two decisions.
  static constexpr double kDecisionSeconds = 0.2;

  ScreenBot(engine::Engine& engine, bool withAds);

  // Call once after every frame with the game seconds since the run began.
  void Frame(double now);

  const ScreenTally& Tally() const { return tally_; }
  const ScreenFinger& Finger() const { return finger_; }
  // What the bot keeps in mind across decisions (what it learnt of the upgrades' paybacks).
  const ScreenPlan& Plan() const { return plan_; }
  // What the last decision chose ("" before the first).
  const std::string& LastAction() const { return lastAction_; }

 private:
  void WatchWindows();
  void Decide(double now);

  ScreenReader screen_;
  ScreenFinger finger_;
  ScreenTally tally_;
  ScreenPlan plan_;
  std::vector<std::unique_ptr<ScreenDriver>> drivers_;
  std::set<std::string> claimed_;
  std::set<std::string> open_;
  std::vector<std::string> openOrder_;
  bool withAds_;
  double nextDecision_ = 0;
  std::string lastAction_;
};

}  // namespace Orvane
