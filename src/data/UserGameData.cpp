#include "data/UserGameData.h"

#include <utility>

#include "data/AmountText.h"
#include "data/NumUtils.h"

namespace Orvane {

bool UserGameData::Readable(std::string& why) const {
  for (const auto& [name, text] : {std::pair{"Gold", &Gold}, std::pair{"Exp", &Exp}}) {
    if (!AmountText::IsReadable(*text, why)) {
      why = std::string(name) + ": " + why;
      return false;
    }
  }
  return true;
}

const BigNumber& UserGameData::GetGold() {
  if (!GoldBN) GoldBN = NumUtils::Parse(Gold);
  return *GoldBN;
}

const BigNumber& UserGameData::GetExp() {
  if (!ExpBN) ExpBN = NumUtils::Parse(Exp);
  return *ExpBN;
}

void UserGameData::AddGold(const BigNumber& n) {
  GetGold();
  GoldBN->Add(n);
  Gold = GoldBN->ToStringWithoutUnit();
  GetExp();
  if (IsDoubleXPEnable && IsDoubleXPEnable()) {
    ExpBN->Add(n.Clone().Multiple(2.0f));
  } else {
    ExpBN->Add(n);
  }
  Exp = ExpBN->ToStringWithoutUnit();
  SaveData();
}

void UserGameData::SubtractGold(const BigNumber& n) {
  BigNumber gold = GetGold();
  gold.Subtract(n);
  TakeGold(std::move(gold));
}

void UserGameData::SetGold(const BigNumber& n) { TakeGold(n); }

void UserGameData::TakeGold(BigNumber gold) {
  BigNumber spent = GetGold();
  const bool fell = gold.CompareTo(spent) < 0;
  spent.Subtract(gold);
  GoldBN = std::move(gold);
  Gold = GoldBN->ToStringWithoutUnit();
  SaveData();
  if (fell) OnGoldSpent.Invoke(spent);
}

void UserGameData::SetExp(const BigNumber& n) {
  ExpBN = n;
  Exp = ExpBN->ToStringWithoutUnit();
  SaveData();
}

void UserGameData::ChangeLevel() {
  Level += 1;
  Exp = "{0,0}";
  ExpBN = BigNumber();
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
