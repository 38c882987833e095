/*
 * Sells player levels for experience and looks up the gold reward for the current level. The
 * constructor sets up the upgrade point from the stored level; UpgradeLv then asks the quote,
 * advances the point and announces the level.
 */
#include "economy/OVPlayer.h"

#include <algorithm>

#include "config/OVGameConfig.h"
#include "data/NumUtils.h"
#include "economy/GlobalEvent.h"
#include "economy/RecordRange.h"

namespace Orvane {

OVPlayer::OVPlayer(EconomyData& data) : data_(data) {
  UserGameData& user = data_.UserGameData();
  // The upper limit is the last index of NeedLv: with 10 entries the level may run from 1 to 9.
  ClampToRange(user, user.Level, 1,
               static_cast<int>(OVGameConfig::GetOVPlayerLevelConfig().NeedLv.size()) - 1, "Level");
  lvPoint.Init(OVGameConfig::GetOVPlayerLevelConfig().NeedLv, 1.0f, user.Level,
               [this] { data_.UserGameData().ChangeLevel(); });
}

PurchaseQuote OVPlayer::QuoteLevelUp() const {
  return QuotePoint(lvPoint, data_.UserGameData().GetExp(), false,
                    PurchaseRefusal::NotEnoughExperience);
}

PurchaseOutcome OVPlayer::UpgradeLv() {
  const PurchaseQuote quote = QuoteLevelUp();
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  UserGameData& user = data_.UserGameData();
  BigNumber exp = user.GetExp();
  lvPoint.OnUpgrade(exp, [&] { user.Save(); });
  // Comes after the upgrade, so user.Level is already the level reached.
  GlobalEvent::OnLevelUp.Invoke(user.Level);
  return {PurchaseRefusal::None, PurchaseEffect::LevelGained, quote.cost};
}

BigNumber OVPlayer::LevelGoldReward() const {
  const auto& rewards = OVGameConfig::GetOVPlayerLevelConfig().GoldReward;
  if (rewards.empty()) return BigNumber();
  // Levels beyond the table use its last entry: with 5 rewards, level 9 reads entry 4.
  const int level = std::clamp(data_.UserGameData().Level, 0, static_cast<int>(rewards.size()) - 1);
  return NumUtils::Parse(rewards[static_cast<std::size_t>(level)]);
}

}  // namespace Orvane
