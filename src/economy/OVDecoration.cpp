/*
 * Manages the decorations of one place: which are unlocked, what their next level costs and what
 * bonus they give together. The saved record maps a decoration name to its level, and a name's
 * presence is what unlocks it. Each usable entry gets an upgrade point, whose callback writes the
 * gained level back to the record. Player levels add entries, manager changes reprice the points,
 * and a purchase pays gold and then rebuilds the totals.
 */
#include "economy/OVDecoration.h"

#include <array>

#include "economy/GlobalEvent.h"
#include "economy/OVManager.h"
#include "economy/RecordRange.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

// The position is the DecorationType value, so the order must follow that enum. The texts are also
// keys in saved records, so renaming one would cut it off from its stored level.
constexpr std::array<std::string_view, 4> kNames{"balloon", "icecreamCar", "autoSaleBox",
                                                 "hotballoon"};

bool TypeOfName(std::string_view name, OVGameConfig::DecorationType& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<OVGameConfig::DecorationType>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view OVDecoration::TypeName(DecorationType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("unknown");
}

OVDecoration::OVDecoration(int id, OVManager& managers, EconomyData& data)
    : id_(id),
      managers_(managers),
      data_(data),
      config_(&OVGameConfig::GetOVDecorationConfig(id)),
      record_(&data.GetDecorationData(id)) {
  connections_ += managers_.OnValueChange.Add([this] { OnManagerChange(); });
  for (const auto& [name, level] : record_->Detail) CreatePoint(name, level);
  CaculateReward();
  connections_ += GlobalEvent::OnLevelUp.Add([this](int level) { OnLevelUp(level); });
}

// Names without a type or a config row get no point. The level is limited to the cost list, 0 to 4
// for five costs, so that the point starts at a level with a price.
void OVDecoration::CreatePoint(const std::string& name, int level) {
  DecorationType type{};
  if (!TypeOfName(name, type)) return;
  const OVDecorationConfig* row = config_->Find(type);
  if (row == nullptr) return;
  level = ClampToRange(*record_, record_->Detail[name], 0,
                       static_cast<int>(row->NeedGold.size()) - 1, name);
  // The callback outlives this call, so it holds its own copy of the name. The point counts its
  // level separately, and this increment keeps the record in step with it.
  upgradePoints[type].Init(row->NeedGold, managers_.TotalReduceBuff, level, [this, name] {
    record_->Detail[name] += 1;
    record_->SaveData();
  });
}

bool OVDecoration::IsUnlock(DecorationType type) const {
  return record_->Detail.count(std::string(TypeName(type))) != 0;
}

// Rebuilds the totals from neutral values instead of adjusting them, so it can be repeated without
// counting a bonus twice. Percentages add up rather than multiply: rewards of 20 and 30 on the
// same total give 1.5. Listeners are told once, after every total is final.
void OVDecoration::CaculateReward() {
  TotalEarnBuff = 1.0f;
  TotalFreqBuff = 1.0f;
  TotalQueueVolume = 0;
  TotalPlaySpeedBuff = 1.0f;
  for (const auto& [name, level] : record_->Detail) {
    DecorationType type{};
    if (!TypeOfName(name, type)) continue;
    const OVDecorationConfig* row = config_->Find(type);
    if (row == nullptr || level < 0 || level >= static_cast<int>(row->RewardNum.size())) continue;
    const int value = row->RewardNum[static_cast<std::size_t>(level)];
    switch (static_cast<OVGameConfig::RewardType>(row->RewardType)) {
      case OVGameConfig::RewardType::frequency:
        TotalFreqBuff += static_cast<float>(value) * 0.01f;
        break;
      case OVGameConfig::RewardType::ticketValue:
        TotalEarnBuff += static_cast<float>(value) * 0.01f;
        break;
      case OVGameConfig::RewardType::queueVolume:
        TotalQueueVolume += value;
        break;
      case OVGameConfig::RewardType::speed:
        TotalPlaySpeedBuff += static_cast<float>(value) * 0.01f;
        break;
    }
  }
  OnValueChange.Invoke();
}

PurchaseQuote OVDecoration::QuoteUpgrade(DecorationType type) const {
  auto it = upgradePoints.find(type);
  // The check on the point matters too: an unlocked name without a config row has none to price.
  if (!IsUnlock(type) || it == upgradePoints.end()) return {{}, PurchaseRefusal::NotAvailable};
  return QuotePoint(it->second, data_.UserGameData().GetGold());
}

// The quote is taken first because it holds the cost of the level being left. Payment works on a
// copy of the gold, which is then written back, and the totals are recomputed last, once the
// point's callback has raised the level in the record.
PurchaseOutcome OVDecoration::Upgrade(DecorationType type, const std::function<void()>& action) {
  const PurchaseQuote quote = QuoteUpgrade(type);
  if (quote.refusal == PurchaseRefusal::NotAvailable) {
    engine::Log::Error("DecorationType not found:" + std::string(TypeName(type)));
  }
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  UserGameData& user = data_.UserGameData();
  BigNumber gold = user.GetGold();
  upgradePoints[type].OnUpgrade(gold, [&] {
    user.Save();
    if (action) action();
  });
  user.SetGold(gold);
  CaculateReward();
  return {PurchaseRefusal::None, PurchaseEffect::LevelGained, quote.cost};
}

void OVDecoration::OnLevelUp(int level) {
  bool all = true;
  for (const OVDecorationConfig& row : *config_) {
    if (!IsUnlock(static_cast<DecorationType>(row.DecorationType))) all = false;
  }
  if (all) return;
  for (const OVDecorationConfig& row : *config_) {
    const auto type = static_cast<DecorationType>(row.DecorationType);
    // Compares with "greater than", so a jump past an unlock level still opens the decoration: one
    // set for level 5 opens when 7 is announced.
    if (row.UnlockLevel > level || IsUnlock(type)) continue;
    const std::string name(TypeName(type));
    // Creating the entry is what unlocks the decoration, and it makes the next level-up skip this
    // row.
    record_->Detail[name] = 0;
    record_->SaveData();
    CreatePoint(name, 0);
  }
}

void OVDecoration::OnManagerChange() {
  for (const OVDecorationConfig& row : *config_) {
    const auto type = static_cast<DecorationType>(row.DecorationType);
    auto it = upgradePoints.find(type);
    // Locked decorations have no point to reprice; they take the factor in force when CreatePoint
    // runs.
    if (it != upgradePoints.end()) it->second.ChangeValue(row.NeedGold, managers_.TotalReduceBuff);
  }
}

}  // namespace Orvane
