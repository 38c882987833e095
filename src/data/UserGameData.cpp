#include "data/UserGameData.h"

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
  GetGold();
  GoldBN->Subtract(n);
  Gold = GoldBN->ToStringWithoutUnit();
  SaveData();
}

void UserGameData::SetGold(const BigNumber& n) {
  GoldBN = n;
  Gold = GoldBN->ToStringWithoutUnit();
  SaveData();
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
