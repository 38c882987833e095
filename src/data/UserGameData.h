#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/BaseData.h"
#include "data/BigNumber.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// The game record: level, gold, diamonds, experience and characters. Gold and experience are
// saved as pair-list texts ("Gold", "Exp") and used as BigNumbers; every ticket changes them,
// so the texts are made from the numbers only when they are read or written out.
class UserGameData : public Record<UserGameData> {
 public:
  int ID = 0;
  int Level = 1;
  int Diamond = 0;
  int TotalWorkerCount = 1;
  int CreatWorkerCounter = 0;

  HL_RECORD(UserGameData, HL_KEY(ID), HL_MEMBER(Level), MakeRecordMember("Gold", &Self::gold_),
            HL_MEMBER(Diamond), MakeRecordMember("Exp", &Self::exp_), HL_MEMBER(TotalWorkerCount),
            HL_MEMBER(CreatWorkerCounter))
  // Every change is saved at once: the text is made when the store commits.
  static constexpr bool kTextAtCommit = true;

  // Gold and Exp must be readable amounts.
  bool Readable(std::string& why) const;

  // Whether the double-experience boost runs; installed by the game's economy (the ad boosts
  // live above this layer). None installed: no boost.
  static inline std::function<bool()> IsDoubleXPEnable;
  // Raised with the amount whenever gold leaves the purse: SubtractGold, or SetGold to a
  // smaller amount (every purchase pays one of these two ways). The task counters listen.
  static inline engine::Delegate<void(const BigNumber&)> OnGoldSpent;

  const BigNumber& GetGold();
  const BigNumber& GetExp();
  // The saved texts of gold and experience, as they stand now.
  const std::string& GoldText() const;
  const std::string& ExpText() const;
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

  void RefreshTexts() const;

 private:
  // Stores the new gold and reports what it fell by.
  void TakeGold(BigNumber gold);

  // The texts as read or last made; stale while the number has changed since.
  mutable std::string gold_ = "{0,500}";
  mutable std::string exp_ = "{0,0}";
  std::optional<BigNumber> GoldBN;
  std::optional<BigNumber> ExpBN;
  mutable bool goldStale_ = false;
  mutable bool expStale_ = false;
};

}  // namespace Orvane
