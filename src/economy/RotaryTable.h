#pragma once

#include <vector>

#include "config/OVGameConfig.h"
#include "config/RotaryTableConfig.h"
#include "config/TableReader.h"
#include "data/BigNumber.h"
#include "data/RotaryTableData.h"

namespace Orvane {

class OVAd;
class OVParkManager;
class OVPortManager;
class UserGameData;

// The lucky wheel: its prizes (one per slot of the wheel, in table order), the saved record of
// the free spin, the draw by weight and the granting of a prize. The window spins the wheel and
// shows the slots; everything that decides what the player gets is here.
class RotaryTable {
 public:
  using Prizes = KeyedRows<int, RotaryTableConfig>;
  using PrizeType = OVGameConfig::RotaryTableType;

  // How long the income prize pays the whole harbour's income for.
  static constexpr int kIncomePrizeSeconds = 600;

  // The shipped prize table and the record of GameData.
  RotaryTable();
  RotaryTable(const Prizes& prizes, RotaryTableData& record);

  const Prizes& RotaryTableConfigs;
  RotaryTableData& RotaryTableDatas;

  // The free spin is used; it never comes back.
  void FreeRitaryOnce();

  // The prize of a slot (table order), or nullptr past the last one.
  const RotaryTableConfig* PrizeAt(int slot) const;
  int SlotCount() const { return static_cast<int>(RotaryTableConfigs.size()); }

  // Draws a slot so that each prize's chance is its weight over the sum of the weights; a prize
  // of weight 0 (or less) is never drawn. The speed-up prize drawn while the double-experience
  // boost runs turns into slot 0. Slot 0 (and one error line) when no prize has a weight.
  int DrawSlot(bool doubleXpRunning) const;

  // What a prize pays, for the slot texts and the grant.
  // Gold: the player-level reward of `level` times the prize's factor.
  BigNumber GoldPrize(const RotaryTableConfig& prize, int level) const;
  // Speed-up: seconds of boost.
  static float BoostSeconds(const RotaryTableConfig& prize);
  // Income: the port's and every built park's output per second over kIncomePrizeSeconds.
  static BigNumber IncomePrize(const OVPortManager& port, OVParkManager& parks);
  // The prize's amount as a whole number (its GoldReward text); 0 and an error line when the
  // text is not one.
  static int Amount(const RotaryTableConfig& prize);

  struct Grant {
    PrizeType type = PrizeType::gold;
    BigNumber gold;
    int diamonds = 0;
    float boostSeconds = 0.0f;
    // Gold was paid: the full-screen gold burst plays.
    bool bigGold = false;
  };
  // Pays the prize of the slot into the records (or the boost into the ad boosts) and says what
  // it paid; the income prize pays `income` (IncomePrize when the wheel started, which its slot
  // shows). An unknown slot pays nothing.
  Grant Reward(int slot, UserGameData& user, OVAd* ad, const BigNumber& income) const;
};

}  // namespace Orvane
