#pragma once

#include <map>
#include <optional>
#include <string>

namespace Orvane {

// What the screen bot has learnt of its upgrades from the production panel, the way a player
// learns it: how far a place's income per second rose the last time an upgrade was bought, and
// for how much gold. From it the bot judges the seconds an upgrade takes to pay for itself at
// its price now, and compares the places it has seen. It also measures the income from the
// gold the top bar shows, to know how long a price is to wait for.
class PaybackBook {
 public:
  // Upgrades seen longer ago than this no longer count when places are compared.
  static constexpr double kMemorySeconds = 300.0;
  static constexpr double kRelearnSeconds = 30.0;
  static constexpr double kElsewhereFactor = 1.5;

  // One purchase of `key` (place and upgrade) for `price` that moved the place's income per
  // second from `before` to `after`. A purchase that shows no gain (a dock step before the dock
  // it leads to opens) adds its price to the way to the next gain.
  void Learn(const std::string& key, double price, double before, double after, double now);

  // Whether the upgrade's gain was read within kRelearnSeconds: its next purchases need not
  // wait for the panel.
  bool KnowsLately(const std::string& key, double now) const;

  // Seconds the upgrade pays back in at `price`: the gold spent on the way to its last gain and
  // `price`, over that gain. None while no purchase of it has shown a gain.
  std::optional<double> Payback(const std::string& key, double price) const;

  // The bot saw the upgrade offered at `price`.
  void Seen(const std::string& key, double price, double now);

  // The shortest payback among the upgrades of other places seen within kMemorySeconds; none
  // when nothing is known.
  std::optional<double> BestElsewhere(const std::string& placePrefix, double now) const;

  // Whether an upgrade of the place that pays back in `payback` is worth buying rather than
  // saving for the best seen elsewhere: it is at most kElsewhereFactor times slower.
  bool WorthHere(const std::string& placePrefix, double payback, double now) const;

  // The order of two offers: one not yet seen paying back goes first (the cheaper of two such),
  // then the one that pays back sooner.
  static bool Sooner(std::optional<double> payback, double price,
                     std::optional<double> otherPayback, double otherPrice);

  // The gold the top bar shows at `now` with the gold the bot has spent on priced purchases so
  // far added back; `unpriced` counts the purchases whose price it did not note, so that a
  // stretch with one of them in it is not taken for income.
  void NoteGold(double now, double goldAndSpent, int unpriced);
  // Gold per second, measured; 0 until measured.
  double Income() const { return income_; }

 private:
  struct Entry {
    double gain = 0;   // income per second the last gain added, 0 while none was seen
    double spent = 0;  // gold spent on the upgrade since that gain without a gain of its own
    double price = 0;  // the price last seen
    double seenAt = -1e18;
    double learntAt = -1e18;
  };
  std::map<std::string, Entry> entries_;

  static double PaybackOf(const Entry& entry, double price) {
    return (entry.spent + price) / entry.gain;
  }

  static constexpr double kGoldSampleSeconds = 10.0;
  double sampleAt_ = -1;
  double sampleGold_ = 0;
  int sampleUnpriced_ = 0;
  double income_ = 0;
};

// A purchase whose gain the production panel is about to show: what to learn it under, its
// price, the income the panel showed before, when it was tapped, the place in view then and the
// bot's purchases until then (so that a tap that bought nothing teaches nothing).
struct PanelReading {
  std::string key;
  double price = 0;
  double before = 0;
  double at = 0;
  int place = 0;
  int purchases = 0;
};

}  // namespace Orvane
