#pragma once

#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"

namespace Orvane {

// The player level: one upgrade point over the experience needs, paid with experience.
class OVPlayer {
 public:
  explicit OVPlayer(EconomyData& data);

  GoldUpgradePoint lvPoint;

  // One level-up when the experience is strictly more than the need; the experience restarts
  // from zero and GlobalEvent::OnLevelUp is raised with the new level.
  void UpgradeLv();
  // The gold the level-up window grants for leaving the current level.
  BigNumber LevelGoldReward() const;

 private:
  EconomyData& data_;
};

}  // namespace Orvane
