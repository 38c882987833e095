/*
 * Keeps one entry per upgrade and turns it into a payback time in seconds. Seen records the offer
 * and Learn the gain a purchase brought; an upgrade needs both before it can be compared from
 * another place. WorthHere weighs a local payback against the best of those, while NoteGold
 * measures income separately from samples of the gold.
 */
#include "autoplay/ui/PaybackBook.h"

#include <algorithm>

namespace Orvane {

void PaybackBook::Learn(const std::string& key, double price, double before, double after,
                        double now) {
  Entry& entry = entries_[key];
  entry.learntAt = now;
  // The panel rounds to four digits: a rise it shows is a gain; anything else is none.
  if (after > before) {
    entry.gain = after - before;
    entry.base = std::max(0.0, before);
    entry.spent = 0;
  } else {
    // The old gain stays and the price weighs on it: with a gain of 10, 400 spent here and a next
    // price of 500, the payback is 900 / 10 = 90 seconds.
    entry.spent += price;
  }
}

bool PaybackBook::KnowsLately(const std::string& key, double now) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.gain > 0 && now - it->second.learntAt < kRelearnSeconds;
}

std::optional<double> PaybackBook::Payback(const std::string& key, double price,
                                           std::optional<double> income) const {
  const auto it = entries_.find(key);
  // Also keeps PaybackOf from dividing by a zero gain.
  if (it == entries_.end() || it->second.gain <= 0) return std::nullopt;
  return PaybackOf(it->second, price, income.value_or(it->second.income));
}

void PaybackBook::Seen(const std::string& key, double price, double now,
                       std::optional<double> income) {
  Entry& entry = entries_[key];
  entry.price = price;
  entry.seenAt = now;
  if (income) entry.income = *income;
}

const PaybackBook::Entry* PaybackBook::BestEntryElsewhere(const std::string& placePrefix,
                                                          double now) const {
  const Entry* best = nullptr;
  double bestPayback = 0;
  for (const auto& [key, entry] : entries_) {
    // The prefix should end in its separator, or a place whose name merely starts the same is
    // skipped too. An entry never passed to Seen fails the age test.
    if (key.starts_with(placePrefix) || entry.gain <= 0 || now - entry.seenAt > kMemorySeconds)
      continue;
    const double payback = PaybackOf(entry, entry.price, entry.income);
    if (!best || payback < bestPayback) {
      best = &entry;
      bestPayback = payback;
    }
  }
  return best;
}

std::optional<double> PaybackBook::BestElsewhere(const std::string& placePrefix, double now) const {
  const Entry* best = BestEntryElsewhere(placePrefix, now);
  if (!best) return std::nullopt;
  return PaybackOf(*best, best->price, best->income);
}

bool PaybackBook::WorthHere(const std::string& placePrefix, double payback, double now,
                            double price, std::optional<double> free) const {
  const Entry* best = BestEntryElsewhere(placePrefix, now);
  if (!best || payback <= PaybackOf(*best, best->price, best->income) * kElsewhereFactor)
    return true;
  // Gold is not what the better upgrade waits for: buying here does not put it off.
  return boosts_ && free && payback <= kSpareGoldPayback && *free - price >= best->price;
}

bool PaybackBook::Sooner(std::optional<double> payback, double price,
                         std::optional<double> otherPayback, double otherPrice) {
  if (!payback) return otherPayback || price < otherPrice;
  // Equal paybacks give false, so the offer already held stays.
  return otherPayback && *payback < *otherPayback;
}

void PaybackBook::NoteGold(double now, double gold, int unpriced) {
  if (sampleAt_ >= 0 && now - sampleAt_ < kGoldSampleSeconds) return;
  // A stretch with an unpriced purchase or a fall in gold gives no rate, but still starts the next
  // sample below.
  if (sampleAt_ >= 0 && unpriced == sampleUnpriced_ && gold >= sampleGold_) {
    const double rate = (gold - sampleGold_) / (now - sampleAt_);
    // Smoothed over about a minute: boosts and taps on the scene come and go.
    income_ = income_ <= 0 ? rate : income_ + (rate - income_) * 0.2;
  }
  sampleAt_ = now;
  sampleGold_ = gold;
  sampleUnpriced_ = unpriced;
}

}  // namespace Orvane
