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
//
// A player who watches videos keeps boosts running (the managers' boosts, the speed-up, double
// income) and gets gold in bursts (tripled level rewards, floating props, the wheel). The panel's
// figure then swings with the boosts, and a park's upgrades multiply it (ticket, seats, ride
// speed, decorations): with boosts a rise is remembered as a share of the figure it was read at
// and scales with the figure shown since, and gold that the best upgrade elsewhere does not need
// is spent where the bot stands. Without boosts the figure moves only with purchases, whose
// rises shrink as their levels grow, and gold is always short: a rise is kept as read and gold
// is kept for the best.
class PaybackBook {
 public:
  // Upgrades seen longer ago than this no longer count when places are compared.
  static constexpr double kMemorySeconds = 300.0;
  static constexpr double kRelearnSeconds = 30.0;
  static constexpr double kElsewhereFactor = 1.5;
  static constexpr double kSpareGoldPayback = 5000.0;

  // Whether the player keeps boosts running (plays with videos); off at first.
  void PlayWithBoosts(bool on) { boosts_ = on; }

  // One purchase of `key` (place and upgrade) for `price` that moved the place's income per
  // second from `before` to `after`. A purchase that shows no gain (a dock step before the dock
  // it leads to opens) adds its price to the way to the next gain.
  void Learn(const std::string& key, double price, double before, double after, double now);

  // Whether the upgrade's gain was read within kRelearnSeconds: its next purchases need not
  // wait for the panel.
  bool KnowsLately(const std::string& key, double now) const;

  // Seconds the upgrade pays back in at `price`: the gold spent on the way to its last gain and
  // `price`, over that gain (with boosts scaled to the place's income now, `income`, or when none
  // to the income last seen with it). None while no purchase of it has shown a gain.
  std::optional<double> Payback(const std::string& key, double price,
                                std::optional<double> income = std::nullopt) const;

  // The bot saw the upgrade offered at `price` while the place earned `income` a second.
  void Seen(const std::string& key, double price, double now,
            std::optional<double> income = std::nullopt);

  // The shortest payback among the upgrades of other places seen within kMemorySeconds; none
  // when nothing is known.
  std::optional<double> BestElsewhere(const std::string& placePrefix, double now) const;

  // Whether an upgrade of the place that pays back in `payback` is worth buying rather than
  // saving for the best seen elsewhere: it is at most kElsewhereFactor times slower, or (with
  // boosts) it pays back within kSpareGoldPayback and the `free` gold left after its `price`
  // still pays for that best.
  bool WorthHere(const std::string& placePrefix, double payback, double now, double price = 0,
                 std::optional<double> free = std::nullopt) const;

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
    double gain = 0;    // income per second the last gain added, 0 while none was seen
    double base = 0;    // the place's income that gain was added to, 0 when none showed
    double spent = 0;   // gold spent on the upgrade since that gain without a gain of its own
    double price = 0;   // the price last seen
    double income = 0;  // the place's income when last seen, 0 when none showed
    double seenAt = -1e18;
    double learntAt = -1e18;
  };
  std::map<std::string, Entry> entries_;

  double PaybackOf(const Entry& entry, double price, double income) const {
    const double gain =
        boosts_ && entry.base > 0 && income > 0 ? entry.gain * income / entry.base : entry.gain;
    return (entry.spent + price) / gain;
  }
  // The entry of another place with the shortest payback, seen within kMemorySeconds.
  const Entry* BestEntryElsewhere(const std::string& placePrefix, double now) const;

  static constexpr double kGoldSampleSeconds = 10.0;
  double sampleAt_ = -1;
  double sampleGold_ = 0;
  int sampleUnpriced_ = 0;
  double income_ = 0;
  bool boosts_ = false;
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
