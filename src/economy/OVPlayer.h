#pragma once

#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"
#include "economy/Purchase.h"

namespace Orvane {

// The player level: one upgrade point over the experience needs, paid with experience.
class OVPlayer {
 public:
  explicit OVPlayer(EconomyData& data);

  GoldUpgradePoint lvPoint;

  // The level-up, paid with experience (the cost): it needs strictly more than NeedLv.
  PurchaseQuote QuoteLevelUp() const;
  // One level-up when the quote allows it; the experience restarts from zero and
  // GlobalEvent::OnLevelUp is raised with the new level.
  PurchaseOutcome UpgradeLv();
  // The gold the level-up window grants for leaving the current level.
  BigNumber LevelGoldReward() const;

 private:
  EconomyData& data_;
};

}  // namespace Orvane
