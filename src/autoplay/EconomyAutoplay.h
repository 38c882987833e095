#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

struct AutoplayOptions {
  // Game time to simulate, in seconds.
  double seconds = 3600;
  // Also accept every advertisement offer.
  bool withAds = false;
  // Where the JSON report goes; empty: standard output.
  std::string reportPath;
  std::uint32_t seed = 1;
  // Play on the records of the store installed in engine::Storage (and GameData's cache)
  // instead of a fresh memory store.
  bool useInstalledStore = false;
  // Seconds one rewarded video plays; the game is paused meanwhile, as in play.
  double videoSeconds = 5;
};

struct AutoplayMilestone {
  std::string name;
  double at = 0;  // game seconds
  std::string gold;
};

struct AutoplayReport {
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<AutoplayMilestone> milestones;
  std::string finalGold;
  int finalLevel = 0;
  // Gold credited per second over the last minute, and the game's own output figure.
  std::string incomePerSecond;
  std::string outputPerSecond;
  long long created = 0;
  long long left = 0;
  long long inSystem = 0;
  int purchases = 0;
  int videos = 0;
  double longestGapWithoutPurchase = 0;
  // The same, counted only until the last park opened (or the end).
  double longestGapBeforeLastPark = 0;
  // Game second at which that longest gap ended.
  double longestGapBeforeLastParkEnd = 0;

  std::string ToJson() const;
};

// An amount in the game's short form ("1.2K"); below 1 it is "0".
std::string ShortAmount(double value);

// Runs the economy headless at a fixed 0.1 s frame with the bot playing it. The balancing tables
// are read from the current resource root.
AutoplayReport RunAutoplay(const AutoplayOptions& options);

// RunAutoplay, then the report written atomically to options.reportPath (or to standard output).
// Returns 0, or 4 (Io) after one error line when the report cannot be written.
int RunEconomyAutoplay(const AutoplayOptions& options);

}  // namespace Orvane
