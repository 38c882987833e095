#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/EconomyWorld.h"

namespace Orvane {

// Plays the economy as an attentive player would: levels up and takes the level's reward,
// unlocks, builds and opens parks, rebuilds docks when due, and spends gold on whatever pays
// back soonest by its estimate of the income each purchase adds. With ads it also accepts every
// advertisement offer.
class AutoplayBot {
 public:
  struct Listener {
    std::function<void(const std::string& name)> milestone;
    std::function<void()> purchase;
  };

  AutoplayBot(EconomyWorld& world, bool withAds, Listener listener);

  // One look at the game: called once per second of game time.
  void Act(double gameSeconds);
  // The estimated income per second at the current levels.
  double EstimatedIncome() const;
  // Videos watched since the last call. The game stands still while one plays.
  int TakeVideos() { return std::exchange(videos_, 0); }

 private:
  struct Candidate {
    double cost = 0;
    double gain = 0;
    bool affordable = false;
    std::function<PurchaseOutcome()> buy;
    std::string name;
  };

  void LevelUp();
  void NextPark();
  void Rebuild();
  void Ads(double gameSeconds);
  void Milestone(const std::string& name);
  bool BuyBest();
  std::vector<Candidate> Candidates() const;

  EconomyWorld& world_;
  bool withAds_;
  Listener listener_;
  double lastAdAt_ = -1e9;
  int videos_ = 0;
};

}  // namespace Orvane
