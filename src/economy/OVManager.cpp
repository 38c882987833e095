/*
 * Turns one place's hired managers and timed boosts into three totals that other code reads.
 * Purchases are checked by a quote and end in WatchADs, which changes and saves the record; after
 * that, or when a boost runs out, CaculateBuff rebuilds the totals and fires OnValueChange. Update
 * has to be called on every simulation tick, because it is the boosts' clock.
 */
#include "economy/OVManager.h"

#include <charconv>

#include "data/NumUtils.h"
#include "economy/Analytics.h"

namespace Orvane {

namespace {

// Text that does not start with a number, or a number too big for int, gives 0, because from_chars
// then leaves value untouched.
int ParseInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int Get(const std::map<std::string, int>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

}  // namespace

OVManager::OVManager(int sceneID, EconomyData& data)
    : sceneID_(sceneID),
      data_(data),
      config_(&OVGameConfig::GetOVManagerConfig(sceneID)),
      record_(&data.GetManagerData(sceneID)) {
  CaculateBuff();
}

int OVManager::Level(int id) const { return Get(record_->ManagerDetail, std::to_string(id)); }

// Starts again from 1 so that repeated calls do not add up: two tickValue managers with 20 and 30
// give TotalEarnBuff 1.5, and a cashReduce of 10 gives TotalReduceBuff 0.9.
void OVManager::CaculateBuff() {
  TotalEarnBuff = 1.0f;
  TotalSpeedBuff = 1.0f;
  TotalReduceBuff = 1.0f;
  for (const auto& [idText, level] : record_->ManagerDetail) {
    const OVManagerConfig* row = config_->Find(ParseInt(idText));
    if (row == nullptr) continue;
    int v = 0;
    // A running boost replaces the level's value and is not added to it.
    if (Get(record_->BuffTime, idText) > 0) {
      v = row->LimitBuffTime;
    } else if (level >= 0 && level < static_cast<int>(row->BuffNum.size())) {
      v = row->BuffNum[static_cast<std::size_t>(level)];
    }
    switch (static_cast<BuffType>(row->BuffType)) {
      case BuffType::tickValue:
        TotalEarnBuff += static_cast<float>(v) * 0.01f;
        break;
      case BuffType::speedUp:
        TotalSpeedBuff += static_cast<float>(v) * 0.01f;
        break;
      case BuffType::cashReduce:
        TotalReduceBuff -= static_cast<float>(v) * 0.01f;
        break;
    }
  }
  OnValueChange.Invoke();
}

PurchaseQuote OVManager::QuoteHire(int id) const {
  const OVManagerConfig* row = config_->Find(id);
  if (row == nullptr || row->UpgradeType != 0) return {{}, PurchaseRefusal::NotAvailable};
  PurchaseQuote quote;
  quote.cost = NumUtils::Parse(row->Consume);
  if (Level(id) > 0) {
    quote.refusal = PurchaseRefusal::AlreadyHired;
  } else if (!IsGoldEnough(quote.cost)) {
    quote.refusal = PurchaseRefusal::NotEnoughGold;
  }
  return quote;
}

PurchaseOutcome OVManager::Hire(int id) {
  const PurchaseQuote quote = QuoteHire(id);
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  SubGold(quote.cost);
  return {PurchaseRefusal::None, WatchADs(id), quote.cost};
}

PurchaseQuote OVManager::QuoteWatchAd(int id) const {
  const OVManagerConfig* row = config_->Find(id);
  // A manager hired for gold must be refused until it is hired, since WatchADs would hire it in
  // one step without taking gold.
  if (row == nullptr || (row->UpgradeType == 0 && Level(id) <= 0)) {
    return {{}, PurchaseRefusal::NotAvailable};
  }
  return {};
}

PurchaseOutcome OVManager::TryWatchAd(int id) {
  const PurchaseQuote quote = QuoteWatchAd(id);
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  return {PurchaseRefusal::None, WatchADs(id), {}};
}

PurchaseEffect OVManager::WatchADs(int id) {
  const OVManagerConfig* row = config_->Find(id);
  if (row == nullptr) return PurchaseEffect::None;
  const std::string key = std::to_string(id);
  int& level = record_->ManagerDetail[key];
  PurchaseEffect effect = PurchaseEffect::Boosted;
  if (level <= 0) {
    int count = Get(record_->AdTimesDetail, key) + 1;
    // With Consume "3", the first two calls store the counts 1 and 2, and the third raises the
    // level to 1 and resets the count. A gold manager needs one call.
    const int needed = row->UpgradeType == 0 ? 1 : ParseInt(row->Consume);
    effect = PurchaseEffect::AdCounted;
    if (count >= needed) {
      level += 1;
      if (level == 1) {
        Analytics::Send("Manager" + key);
        LockManager.Invoke(id);
      }
      count = 0;
      effect = PurchaseEffect::Hired;
    }
    record_->AdTimesDetail[key] = count;
  } else {
    // Converts to whole seconds: 60000 gives 60. Assigning restarts a running boost instead of
    // extending it.
    record_->BuffTime[key] = static_cast<int>(static_cast<float>(row->BuffTime) * 0.001f);
  }
  record_->SaveData();
  CaculateBuff();
  return effect;
}

void OVManager::SubGold(const BigNumber& amount) { data_.UserGameData().SubtractGold(amount); }

bool OVManager::IsGoldEnough(const BigNumber& amount) const {
  return amount.CompareTo(data_.UserGameData().GetGold()) <= 0;
}

bool OVManager::IsBuffTime(int id) const { return Get(record_->BuffTime, std::to_string(id)) > 0; }

float OVManager::GetBuffTime(int id) const {
  const OVManagerConfig* row = config_->Find(id);
  if (row == nullptr || row->BuffTime == 0) return 0.0f;
  return static_cast<float>(Get(record_->BuffTime, std::to_string(id))) /
         (static_cast<float>(row->BuffTime) * 0.001f);
}

// A call counts as 0.1 s, and the remainder stays in timer_. Boosts that end in the same second
// share one CaculateBuff after the loop.
void OVManager::Update() {
  timer_ += 0.1f;
  if (timer_ < 1.0f) return;
  timer_ -= 1.0f;
  bool ended = false;
  for (const std::string& id : record_->ModelID) {
    auto it = record_->BuffTime.find(id);
    if (it == record_->BuffTime.end() || it->second <= 0) continue;
    it->second -= 1;
    record_->SaveData();
    if (it->second == 0) ended = true;
  }
  if (ended) CaculateBuff();
}

}  // namespace Orvane
