#pragma once

#include <string>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/Purchase.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// One place's managers: hiring by gold or advertisements, the timed boosts, and the three bonus
// totals the place's simulation reads.
class OVManager {
 public:
  OVManager(int sceneID, EconomyData& data);

  float TotalEarnBuff = 1.0f;
  float TotalSpeedBuff = 1.0f;
  float TotalReduceBuff = 1.0f;
  engine::Delegate<void()> OnValueChange;
  engine::Delegate<void(int)> LockManager;

  // Once per simulation tick of the place: counts the boosts down by whole seconds.
  void Update();
  // Hiring a manager of UpgradeType 0 for its Consume in gold (enough when it is not more than
  // the gold): the gold is taken and the manager hired, both saved at once.
  PurchaseQuote QuoteHire(int id) const;
  PurchaseOutcome Hire(int id);
  // After a watched advertisement: one hiring step of a manager hired by advertisements, or the
  // temporary bonus of a hired manager. A manager hired for gold takes none before it is hired.
  PurchaseQuote QuoteWatchAd(int id) const;
  PurchaseOutcome TryWatchAd(int id);
  // The step itself, unchecked (the windows' two-step gold hire ends with it): one hiring step,
  // or a boost for a hired manager; saved at once. Nothing for an unknown id.
  PurchaseEffect WatchADs(int id);
  void SubGold(const BigNumber& amount);
  bool IsGoldEnough(const BigNumber& amount) const;
  bool IsBuffTime(int id) const;
  float GetBuffTime(int id) const;
  void CaculateBuff();

  int SceneID() const { return sceneID_; }
  int Level(int id) const;
  const KeyedRows<int, OVManagerConfig>& Config() const { return *config_; }
  ManagerData& Record() { return *record_; }

 private:
  int sceneID_;
  EconomyData& data_;
  const KeyedRows<int, OVManagerConfig>* config_;
  ManagerData* record_;
  float timer_ = 0.0f;
};

}  // namespace Orvane
