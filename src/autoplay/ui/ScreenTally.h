#pragma once

#include <map>
#include <string>
#include <vector>

namespace Orvane {

// What the screen bot did and saw, for its report.
struct ScreenTally {
  // Windows by name, counted each time one opened.
  std::map<std::string, int> windowsOpened;
  // Purchases the screen confirmed (the button's level or price changed), by kind.
  std::map<std::string, int> purchasesByKind;
  // Rewards taken (tasks, boxes, sign-in days, wheel spins, watched videos), by kind.
  std::map<std::string, int> rewardsByKind;
  // Game seconds of every confirmed purchase.
  std::vector<double> purchaseTimes;
  // Taps on a buyable-looking button that changed nothing.
  int refusals = 0;
  // Taps on an entry whose window is not in this build (it says "coming soon").
  int doorsNotBuilt = 0;
  // Gold spent and purchases made on the bottom bar, whose prices the bot noted.
  double barSpent = 0;
  int barPurchases = 0;
  // When the bot last asked for a video itself (a hire, a boost, a speed-up), to pace them.
  double lastVideoAt = -1e9;

  void Purchase(const std::string& kind, double at) {
    ++purchasesByKind[kind];
    purchaseTimes.push_back(at);
  }
  void Reward(const std::string& kind) { ++rewardsByKind[kind]; }
  int Purchases() const { return static_cast<int>(purchaseTimes.size()); }
};

}  // namespace Orvane
