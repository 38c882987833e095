/*
 * Draws a slot of the lucky wheel by weight and pays its prize. DrawSlot only picks a number; the
 * caller hands it to Reward, which credits the user or starts the boost and returns what was
 * given. The income prize is worked out beforehand with IncomePrize, as Reward pays the amount it
 * is passed. Neither step marks the free spin as used; that takes a call to FreeRitaryOnce.
 */
#include "economy/RotaryTable.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Orvane {

RotaryTable::RotaryTable()
    : RotaryTable(OVGameConfig::GetRotaryTableConfig(),
                  GameData::Instance().GetSingle<RotaryTableData>()) {}

// Both arguments are kept as references, so the table and the record must outlive the wheel.
RotaryTable::RotaryTable(const Prizes& prizes, RotaryTableData& record)
    : RotaryTableConfigs(prizes), RotaryTableDatas(record) {}

void RotaryTable::FreeRitaryOnce() {
  RotaryTableDatas.ISfree = false;
  RotaryTableDatas.SaveData();
}

const RotaryTableConfig* RotaryTable::PrizeAt(int slot) const {
  if (slot < 0 || slot >= SlotCount()) return nullptr;
  return &RotaryTableConfigs.Rows()[static_cast<std::size_t>(slot)];
}

int RotaryTable::DrawSlot(bool doubleXpRunning) const {
  int sum = 0;
  // Negative weights count as 0 here and in the walk below; the two sums must match, or the walk
  // could run past the last slot.
  for (const RotaryTableConfig& prize : RotaryTableConfigs) sum += std::max(prize.Weight, 0);
  if (sum <= 0) {
    engine::Log::Error("the lucky wheel has no prize with a weight; it lands on its first slot");
    return 0;
  }
  // 1..sum inclusive: every prize covers exactly its weight of the drawn numbers.
  const int drawn = engine::Random::Range(1, sum + 1);
  int slot = 0;
  int running = 0;
  // With weights 10, 0 and 30 the sum is 40: draws 1 to 10 stop at slot 0 and 11 to 40 at slot 2.
  // Slot 1 adds nothing to the running sum, so the walk never stops there.
  for (const RotaryTableConfig& prize : RotaryTableConfigs) {
    running += std::max(prize.Weight, 0);
    if (running >= drawn) break;
    ++slot;
  }
  const RotaryTableConfig* prize = PrizeAt(slot);
  // The swap adds the speed-up's chance to slot 0: with weights 30 and 10 for the speed-up, slot 0
  // comes up every time while the boost runs.
  if (prize && prize->RewardType == static_cast<int>(PrizeType::speedUpbuff) && doubleXpRunning) {
    slot = 0;
  }
  return slot;
}

int RotaryTable::Amount(const RotaryTableConfig& prize) {
  if (auto amount = Utils::FromText<int>(prize.GoldReward)) return *amount;
  engine::Log::Errorf("lucky wheel prize {}: GoldReward \"{}\" is not a whole number", prize.ID,
                      prize.GoldReward);
  return 0;
}

BigNumber RotaryTable::GoldPrize(const RotaryTableConfig& prize, int level) const {
  const auto& rewards = OVGameConfig::GetOVPlayerLevelConfig().GoldReward;
  if (rewards.empty()) return BigNumber();
  // Levels outside the table use its nearest row: with 5 rows, level 9 reads row 4 and level -1
  // row 0. The empty table is handled above, as it would leave no valid range.
  const int at = std::clamp(level, 0, static_cast<int>(rewards.size()) - 1);
  BigNumber gold = NumUtils::Parse(rewards[static_cast<std::size_t>(at)]);
  gold.Multiple(static_cast<float>(Amount(prize)));
  return gold;
}

float RotaryTable::BoostSeconds(const RotaryTableConfig& prize) {
  return OVGameConfig::BaseTimeUnit * static_cast<float>(Amount(prize));
}

BigNumber RotaryTable::IncomePrize(const OVPortManager& port, OVParkManager& parks) {
  BigNumber income = port.GetOutputPerSecond();
  for (int parkId : OVGameConfig::DefaultParkID) {
    // Parks that are not found add nothing. A port making 5 and one park making 7 per second give
    // 12, times 600 seconds, so 7200.
    if (const OVPark* park = parks.GetPark(parkId)) income.Add(park->GetOutputPerSecond());
  }
  income.Multiple(static_cast<float>(kIncomePrizeSeconds));
  return income;
}

RotaryTable::Grant RotaryTable::Reward(int slot, UserGameData& user, OVAd* ad,
                                       const BigNumber& income) const {
  Grant grant;
  const RotaryTableConfig* prize = PrizeAt(slot);
  if (!prize) {
    engine::Log::Errorf("the lucky wheel has no slot {}; nothing is paid", slot);
    return grant;
  }
  grant.type = static_cast<PrizeType>(prize->RewardType);
  switch (grant.type) {
    case PrizeType::gold:
      grant.gold = GoldPrize(*prize, user.Level);
      user.AddGold(grant.gold);
      grant.bigGold = true;
      break;
    case PrizeType::diamond:
      grant.diamonds = Amount(*prize);
      user.AddDiamond(grant.diamonds);
      break;
    case PrizeType::speedUpbuff:
      grant.boostSeconds = BoostSeconds(*prize);
      // Without an ad object no boost starts, though the grant still reports the seconds.
      if (ad) ad->RightAdSpeedBuff(grant.boostSeconds);
      break;
    // Any type not listed above pays the income and is reported as timebuff, whatever number the
    // table held.
    default:
      grant.type = PrizeType::timebuff;
      grant.gold = income;
      user.AddGold(grant.gold);
      grant.bigGold = true;
      break;
  }
  return grant;
}

}  // namespace Orvane
