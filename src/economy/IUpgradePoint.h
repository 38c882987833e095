#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/BigNumber.h"

namespace Orvane {

// One upgradeable stat: its level, its highest level and the cost of leaving each level. The
// amount passed in is the owner's currency (gold, or experience for the player level); it must
// be strictly more than the cost.
class IUpgradePoint {
 public:
  virtual ~IUpgradePoint() = default;

  virtual int MaxLevel() const = 0;
  virtual void MaxLevel(int value) = 0;
  virtual int CurrentLevel() const = 0;
  virtual void CurrentLevel(int value) = 0;
  virtual const std::function<void()>& OnUpgraded() const = 0;
  virtual void OnUpgraded(std::function<void()> value) = 0;

  // CurrentLevel = curLevel and MaxLevel = lv; returns lv.
  virtual int SetMaxLevel(int lv, int curLevel) = 0;
  // levelgolds[k] is the cost text of leaving level k (element 0 repeats element 1).
  virtual IUpgradePoint& Init(const std::vector<std::string>& levelgolds, float reduce,
                              int curLevel, std::function<void()> onUpgraded) = 0;
  // Recomputes the outstanding costs when the cost factor changed.
  virtual void ChangeValue(const std::vector<std::string>& levelgolds, float reduce) = 0;
  virtual float GetPercent(const BigNumber& current) const = 0;
  // The cost of leaving level lv; lv must not lie below the level the point was made at.
  virtual const BigNumber& bigNumber(int lv) const = 0;
  virtual bool IsMaxLevel() const = 0;
  virtual bool CanUpgrade(const BigNumber& sum) const = 0;
  // One upgrade paid from sum (changed in place): OnUpgraded runs, then onUpgrade.
  virtual BigNumber& OnUpgrade(BigNumber& sum, const std::function<void()>& onUpgrade) = 0;
};

}  // namespace Orvane
