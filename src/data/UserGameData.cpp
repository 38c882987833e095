/*
 * Keeps gold and experience as numbers parsed from their texts on first use, and marks a text
 * stale whenever its number changes. The texts are rebuilt only when asked for. Both ways of
 * lowering gold pass through TakeGold, which saves and then reports the amount spent.
 */
#include "data/UserGameData.h"

#include <utility>

#include "data/AmountText.h"
#include "data/NumUtils.h"

namespace Orvane {

bool UserGameData::Readable(std::string& why) const {
  for (const auto& [name, text] : {std::pair{"Gold", &gold_}, std::pair{"Exp", &exp_}}) {
    if (!AmountText::IsReadable(*text, why)) {
      why = std::string(name) + ": " + why;
      return false;
    }
  }
  return true;
}

const BigNumber& UserGameData::GetGold() {
  if (!GoldBN) GoldBN = NumUtils::Parse(gold_);
  return *GoldBN;
}

const BigNumber& UserGameData::GetExp() {
  if (!ExpBN) ExpBN = NumUtils::Parse(exp_);
  return *ExpBN;
}

void UserGameData::RefreshTexts() const {
  // A stale flag is set only once the number exists, so the optional can be dereferenced here.
  if (goldStale_) gold_ = GoldBN->ToStringWithoutUnit();
  if (expStale_) exp_ = ExpBN->ToStringWithoutUnit();
  goldStale_ = false;
  expStale_ = false;
}

const std::string& UserGameData::GoldText() const {
  RefreshTexts();
  return gold_;
}

const std::string& UserGameData::ExpText() const {
  RefreshTexts();
  return exp_;
}

void UserGameData::AddGold(const BigNumber& n) {
  // Loads the number from its text first, as GoldBN may still be empty.
  GetGold();
  GoldBN->Add(n);
  goldStale_ = true;
  GetExp();
  if (IsDoubleXPEnable && IsDoubleXPEnable()) {
    ExpBN->Add(n.Clone().Multiple(2.0f));
  } else {
    ExpBN->Add(n);
  }
  expStale_ = true;
  SaveData();
}

void UserGameData::SubtractGold(const BigNumber& n) {
  // Works on a copy, because TakeGold compares the new amount with the one still stored.
  BigNumber gold = GetGold();
  gold.Subtract(n);
  TakeGold(std::move(gold));
}

void UserGameData::SetGold(const BigNumber& n) { TakeGold(n); }

void UserGameData::TakeGold(BigNumber gold) {
  BigNumber spent = GetGold();
  const bool fell = gold.CompareTo(spent) < 0;
  // Going from 500 to 120 gives 380; the difference is used only when gold fell.
  spent.Subtract(gold);
  GoldBN = std::move(gold);
  goldStale_ = true;
  SaveData();
  // Raised last, so listeners already read the new amount.
  if (fell) OnGoldSpent.Invoke(spent);
}

void UserGameData::SetExp(const BigNumber& n) {
  ExpBN = n;
  expStale_ = true;
  SaveData();
}

void UserGameData::ChangeLevel() {
  Level += 1;
  // Text and number are reset together, so the text needs no rebuilding.
  exp_ = "{0,0}";
  ExpBN = BigNumber();
  expStale_ = false;
  SaveData();
}

void UserGameData::AddDiamond(int count) {
  Diamond += count;
  SaveData();
}

void UserGameData::ChangeWorkerCount(int count) {
  TotalWorkerCount = count;
  SaveData();
}

}  // namespace Orvane
