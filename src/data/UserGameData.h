#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/BaseData.h"
#include "data/BigNumber.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// The game record: level, gold, diamonds, experience and characters. Gold and experience are
// saved as pair-list texts and used as BigNumbers, kept in step.
class UserGameData : public Record<UserGameData> {
 public:
  int ID = 0;
  int Level = 1;
  std::string Gold = "{0,500}";
  int Diamond = 0;
  std::string Exp = "{0,0}";
  int TotalWorkerCount = 1;
  int CreatWorkerCounter = 0;

  HL_RECORD(UserGameData, HL_KEY(ID), HL_MEMBER(Level), HL_MEMBER(Gold), HL_MEMBER(Diamond),
            HL_MEMBER(Exp), HL_MEMBER(TotalWorkerCount), HL_MEMBER(CreatWorkerCounter))

  // Gold and Exp must be readable amounts.
  bool Readable(std::string& why) const;

  // Whether the double-experience boost runs; installed by the game controller (the ad boosts
  // live above this layer). None installed: no boost.
  static inline std::function<bool()> IsDoubleXPEnable;
  // Raised with the amount whenever gold leaves the purse: SubtractGold, or SetGold to a
  // smaller amount (every purchase pays one of these two ways). The task counters listen.
  static inline engine::Delegate<void(const BigNumber&)> OnGoldSpent;

  const BigNumber& GetGold();
  const BigNumber& GetExp();
  // Gold += n, and the same experience (twice as much while the boost runs).
  void AddGold(const BigNumber& n);
  // Callers test affordability first; a larger n leaves zero.
  void SubtractGold(const BigNumber& n);
  void SetGold(const BigNumber& n);
  void SetExp(const BigNumber& n);
  // One level up; experience restarts at zero.
  void ChangeLevel();
  void AddDiamond(int count);
  void ChangeWorkerCount(int count);
  void Save() { SaveData(); }

 private:
  // Stores the new gold and reports what it fell by.
  void TakeGold(BigNumber gold);

  std::optional<BigNumber> GoldBN;
  std::optional<BigNumber> ExpBN;
};

}  // namespace Orvane
