/*
 * Holds the state of an upgradeable stat: its level, its cap and the scaled cost of each
 * outstanding level. The cap can be moved apart from the cost list, which is why being below the
 * cap does not by itself mean that a price exists.
 */
#pragma once

#include <map>

#include "economy/IUpgradePoint.h"

namespace Orvane {

class GoldUpgradePoint : public IUpgradePoint {
 public:
  int MaxLevel() const override { return maxLevel_; }
  void MaxLevel(int value) override { maxLevel_ = value; }
  int CurrentLevel() const override { return currentLevel_; }
  void CurrentLevel(int value) override { currentLevel_ = value; }
  const std::function<void()>& OnUpgraded() const override { return onUpgraded_; }
  void OnUpgraded(std::function<void()> value) override { onUpgraded_ = std::move(value); }

  int SetMaxLevel(int lv, int curLevel) override;
  IUpgradePoint& Init(const std::vector<std::string>& levelgolds, float reduce, int curLevel,
                      std::function<void()> onUpgraded) override;
  void ChangeValue(const std::vector<std::string>& levelgolds, float reduce) override;
  float GetPercent(const BigNumber& current) const override;
  const BigNumber& bigNumber(int lv) const override;
  // Uses >= so that a cap set below the current level also counts as reached.
  bool IsMaxLevel() const override { return currentLevel_ >= maxLevel_; }
  // A cost was computed for leaving level lv (a cap set beyond the cost list has none).
  bool HasCost(int lv) const { return levelgoldsBN_.count(lv) != 0; }
  bool CanUpgrade(const BigNumber& sum) const override;
  BigNumber& OnUpgrade(BigNumber& sum, const std::function<void()>& onUpgrade) override;

 private:
  void Compute(const std::vector<std::string>& levelgolds, int from);

  // Keyed by the level being left; Init clears it and fills it from its starting level.
  std::map<int, BigNumber> levelgoldsBN_;
  int currentLevel_ = 0;
  int maxLevel_ = 0;
  std::function<void()> onUpgraded_;
  // Last factor applied, kept so that ChangeValue can skip an unchanged one.
  float reduce_ = 1.0f;
};

}  // namespace Orvane
