#pragma once

#include <string>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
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
  // One hiring step, or a boost for a hired manager.
  void WatchADs(int id);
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
