#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"
#include "economy/Purchase.h"
#include "engine/core/Delegate.h"

namespace Orvane {

class OVManager;

// One place's decorations: unlocked by player level, raised with gold, and the four bonus
// totals they give the place.
class OVDecoration {
 public:
  using DecorationType = OVGameConfig::DecorationType;

  OVDecoration(int id, OVManager& managers, EconomyData& data);
  OVDecoration(const OVDecoration&) = delete;
  OVDecoration& operator=(const OVDecoration&) = delete;

  std::map<DecorationType, GoldUpgradePoint> upgradePoints;
  float TotalEarnBuff = 1.0f;
  float TotalFreqBuff = 1.0f;
  int TotalQueueVolume = 0;
  float TotalPlaySpeedBuff = 1.0f;
  engine::Delegate<void()> OnValueChange;

  // One level of an available decoration for gold.
  PurchaseQuote QuoteUpgrade(DecorationType type) const;
  // Buys it (the decoration record and the gold saved at once) and recomputes the totals;
  // `action` is the window's step after the purchase. A decoration that is not available is
  // logged.
  PurchaseOutcome Upgrade(DecorationType type, const std::function<void()>& action);
  bool IsUnlock(DecorationType type) const;
  void CaculateReward();
  // The level-up notification's handler: makes every decoration the new level reaches available.
  void OnLevelUp(int level);

  static std::string_view TypeName(DecorationType type);
  int ID() const { return id_; }
  const KeyedRows<DecorationType, OVDecorationConfig>& Config() const { return *config_; }

 private:
  void CreatePoint(const std::string& name, int level);
  void OnManagerChange();

  int id_;
  OVManager& managers_;
  EconomyData& data_;
  const KeyedRows<DecorationType, OVDecorationConfig>* config_;
  DecorationData* record_;
  engine::Connections connections_;
};

}  // namespace Orvane
