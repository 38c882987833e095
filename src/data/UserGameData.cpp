#include "data/UserGameData.h"

#include "data/NumUtils.h"

namespace Orvane {

const BigNumber& UserGameData::GetGold() {
  if (!GoldBN) GoldBN = NumUtils::Parse(gold_);
  return *GoldBN;
}

const BigNumber& UserGameData::GetExp() {
  if (!ExpBN) ExpBN = NumUtils::Parse(exp_);
  return *ExpBN;
}

void UserGameData::RefreshTexts() const {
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
  GetGold();
  GoldBN->Subtract(n);
  goldStale_ = true;
  SaveData();
}

void UserGameData::SetGold(const BigNumber& n) {
  GoldBN = n;
  goldStale_ = true;
  SaveData();
}

void UserGameData::SetExp(const BigNumber& n) {
  ExpBN = n;
  expStale_ = true;
  SaveData();
}

void UserGameData::ChangeLevel() {
  Level += 1;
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
