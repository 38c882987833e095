/*
 * Prices and performs the upgrades of one stat. Init turns the cost texts into numbers scaled by
 * the reduction factor, CanUpgrade compares an amount with the current level's cost, and OnUpgrade
 * pays and moves one level up. Costs are looked up by the level being left, so Init must run
 * before anything can be bought.
 */
#include "economy/GoldUpgradePoint.h"

#include "data/NumUtils.h"
#include "engine/core/Log.h"

namespace Orvane {

int GoldUpgradePoint::SetMaxLevel(int lv, int curLevel) {
  currentLevel_ = curLevel;
  maxLevel_ = lv;
  return lv;
}

void GoldUpgradePoint::Compute(const std::vector<std::string>& levelgolds, int from) {
  for (int k = from < 0 ? 0 : from; k < static_cast<int>(levelgolds.size()); ++k) {
    BigNumber cost = NumUtils::Parse(levelgolds[static_cast<std::size_t>(k)]);
    cost.Multiple(reduce_);
    levelgoldsBN_[k] = cost;
  }
}

IUpgradePoint& GoldUpgradePoint::Init(const std::vector<std::string>& levelgolds, float reduce,
                                      int curLevel, std::function<void()> onUpgraded) {
  reduce_ = reduce;
  // Five cost texts give a highest level of 4, so under this cap the last element is never
  // charged.
  maxLevel_ = static_cast<int>(levelgolds.size()) - 1;
  currentLevel_ = curLevel;
  levelgoldsBN_.clear();
  Compute(levelgolds, curLevel);
  onUpgraded_ = std::move(onUpgraded);
  return *this;
}

void GoldUpgradePoint::ChangeValue(const std::vector<std::string>& levelgolds, float reduce) {
  if (reduce == reduce_) return;
  reduce_ = reduce;
  // Starting at the current level leaves the costs of levels already passed at their former
  // factor.
  Compute(levelgolds, currentLevel_);
}

float GoldUpgradePoint::GetPercent(const BigNumber& current) const {
  return current.GetPercentage(bigNumber(currentLevel_));
}

const BigNumber& GoldUpgradePoint::bigNumber(int lv) const {
  auto it = levelgoldsBN_.find(lv);
  if (it != levelgoldsBN_.end()) return it->second;
  static const BigNumber none;
  engine::Log::Errorf("no cost for upgrade level {}", lv);
  return none;
}

bool GoldUpgradePoint::CanUpgrade(const BigNumber& sum) const {
  if (IsMaxLevel()) return false;
  // A cap set beyond the cost list has no price: nothing more can be bought.
  auto it = levelgoldsBN_.find(currentLevel_);
  if (it == levelgoldsBN_.end()) return false;
  return sum.CompareTo(it->second) > 0;
}

BigNumber& GoldUpgradePoint::OnUpgrade(BigNumber& sum, const std::function<void()>& onUpgrade) {
  if (!CanUpgrade(sum)) return sum;
  sum.Subtract(levelgoldsBN_[currentLevel_]);
  // The amount and the level both change before the callbacks, so these see the upgrade as done.
  currentLevel_ += 1;
  if (onUpgraded_) onUpgraded_();
  if (onUpgrade) onUpgrade();
  return sum;
}

}  // namespace Orvane
