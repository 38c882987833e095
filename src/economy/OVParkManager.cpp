/*
 * Runs the chain of open parks and takes the next one from unlocking to opening. InitPark links a
 * park to the transporter of the one before it, and Update advances the build first and then the
 * parks in opening order. The build's progress lives in three saved flags, UnLock, NextParkMaking
 * and NextParkComplete, which the quote methods read and the purchase methods and TestCompletion
 * set. A purchase asks its quote first and leaves the record alone when refused.
 */
#include "economy/OVParkManager.h"

#include <climits>

#include "data/NumUtils.h"
#include "economy/Analytics.h"
#include "economy/RecordRange.h"
#include "engine/core/Log.h"

namespace Orvane {

OVParkManager::OVParkManager(Transporter& firstTransporter, EconomyData& data, const OVAd* ad,
                             std::int64_t offlineSeconds)
    : data_(data),
      ad_(ad),
      record_(&data.FactoryManagerData()),
      lastTransporter_(&firstTransporter) {
  data_.UserGameData();
  ClampToRange(*record_, record_->ParkCounter, 1,
               static_cast<int>(OVGameConfig::DefaultParkID.size()), "ParkCounter");
  ClampToRange(*record_, record_->NextParkMakeTime, 0, INT_MAX, "NextParkMakeTime");
  ClampToRange(*record_, record_->AD, 0, INT_MAX, "AD");
  const int count =
      std::min<int>(record_->ParkCounter, static_cast<int>(OVGameConfig::DefaultParkID.size()));
  for (int i = 0; i < count; ++i)
    InitPark(OVGameConfig::DefaultParkID[static_cast<std::size_t>(i)]);
  // Comes after ParkCounter has been brought into range, since the next park's id is looked up
  // from it.
  OfflineTime(offlineSeconds);
}

void OVParkManager::InitPark(int parkID) {
  // Held by unique_ptr, so growing the vector does not move a Transporter, and the references and
  // pointers to it stay valid.
  transporters_.push_back(std::make_unique<Transporter>(OVGameConfig::TimeBetweens));
  Transporter& own = *transporters_.back();
  auto park = std::make_unique<OVPark>(parkID, own, data_, ad_);
  connections_ += park->OnCreatGold.Add(
      [this](const BigNumber& amount) { data_.UserGameData().AddGold(amount); });
  OVPark* raw = park.get();
  connections_ += lastTransporter_->RegistCustomerFinish(
      [raw](const CustomerPtr& c) { raw->CustomerRequest(c); });
  // The next call links to this transporter. For parks A and B, A receives from firstTransporter
  // and B from the transporter made for A.
  lastTransporter_ = &own;
  parks_[parkID] = std::move(park);
  order_.push_back(raw);
}

void OVParkManager::OfflineTime(std::int64_t offlineSeconds) {
  if (!record_->UnLock || !record_->NextParkMaking) return;
  // A clock set back measures a negative absence; it must not take building time away. Ticks
  // beyond the build's end are not credited, so no absence, however long, can overflow it.
  const int next = NextParkID();
  if (offlineSeconds > 0 && next != 0) {
    const std::int64_t unlockTime = OVGameConfig::GetParkConfig(next).UnlockTime;
    // Progress counts tenths of a second and UnlockTime milliseconds, rounded up to whole ticks.
    // UnlockTime 60000 is 600 ticks; with 150 done, 450 are needed.
    const std::int64_t needed =
        std::max<std::int64_t>(0, (unlockTime + 99) / 100 - record_->NextParkMakeTime);
    // Comparing in seconds first avoids multiplying a huge absence by 10. With 450 needed, 30
    // seconds credit 300 ticks and 46 seconds credit 450. NextParkComplete is not set here; the
    // next SetMakeTime tests for the end.
    const std::int64_t ticks =
        offlineSeconds > needed / 10 ? needed : std::min(offlineSeconds * 10, needed);
    record_->NextParkMakeTime += static_cast<int>(ticks);
  }
  record_->SaveData();
}

// ParkCounter is the number of open parks and so also the index of the next: with 2 open, entry 2,
// the third, is returned.
int OVParkManager::NextParkID() const {
  const auto index = static_cast<std::size_t>(record_->ParkCounter);
  return index < OVGameConfig::DefaultParkID.size() ? OVGameConfig::DefaultParkID[index] : 0;
}

// Null when the park is not open.
OVPark* OVParkManager::GetPark(int parkID) {
  auto it = parks_.find(parkID);
  return it == parks_.end() ? nullptr : it->second.get();
}

// The index must lie within DefaultParkID; it is not checked here.
int OVParkManager::GetFactoryIDByIndex(int index) {
  return OVGameConfig::DefaultParkID[static_cast<std::size_t>(index)];
}

// Runs at most one step per call and carries surplus time over to later calls. Time passed while
// paused is not counted, because the return comes before the addition.
void OVParkManager::Update(float deltaTime, float isClickBuff) {
  if (isPause_) return;
  timer_ += deltaTime;
  if (timer_ < OVGameConfig::BaseTimeStep) return;
  timer_ -= OVGameConfig::BaseTimeStep;
  record_->TickTime += 1;
  record_->SaveData();
  SetMakeTime();
  for (OVPark* park : order_) park->UpdateTick(isClickBuff);
}

PurchaseQuote OVParkManager::QuoteUpgrade(UpgradePointType type, int parkId) const {
  // find is used because operator[] would add an empty entry for an unknown id or track, and
  // cannot be used in a const method.
  auto park = parks_.find(parkId);
  if (park == parks_.end()) return {{}, PurchaseRefusal::NotAvailable};
  auto it = park->second->upgradePoints.find(type);
  if (it == park->second->upgradePoints.end()) return {{}, PurchaseRefusal::NotAvailable};
  return QuotePoint(it->second, data_.UserGameData().GetGold());
}

PurchaseOutcome OVParkManager::Upgrade(UpgradePointType type, int parkId) {
  const PurchaseQuote quote = QuoteUpgrade(type, parkId);
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  OVPark& park = *parks_.at(parkId);
  UserGameData& user = data_.UserGameData();
  BigNumber gold = user.GetGold();
  // The quote has shown that the entry exists, so operator[] adds nothing here. OnUpgrade works on
  // a local copy of the gold, which SetGold then stores before the park applies the new level.
  park.upgradePoints[type].OnUpgrade(gold, [this] { record_->SaveData(); });
  user.SetGold(gold);
  park.OnUpgrade(type);
  return {PurchaseRefusal::None, PurchaseEffect::LevelGained, quote.cost};
}

bool OVParkManager::CanUnlockNextPark() const { return QuoteUnlockNextPark().Affordable(); }

PurchaseQuote OVParkManager::QuoteUnlockNextPark() const {
  const int next = NextParkID();
  if (next == 0) return {{}, PurchaseRefusal::NotAvailable};
  if (record_->UnLock) return {{}, PurchaseRefusal::NotDue};
  if (data_.UserGameData().Level < OVGameConfig::GetParkConfig(next).UnlockLevel) {
    return {{}, PurchaseRefusal::LevelTooLow};
  }
  // An empty quote is the approval: no cost and no refusal.
  return {};
}

int OVParkManager::GetCurParkCounter() const {
  // With 2 parks open this gives 3, or 4 while the next one is unlocked but not yet opened.
  return record_->ParkCounter + 1 + (record_->UnLock ? 1 : 0);
}

PurchaseOutcome OVParkManager::UnlockNextPark() {
  const PurchaseQuote quote = QuoteUnlockNextPark();
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  record_->UnLock = true;
  // Skips used and progress belong to one build, so both start from zero for the newly unlocked
  // park.
  record_->AD = 0;
  record_->NextParkMakeTime = 0;
  record_->IsSkipMap = false;
  record_->SaveData();
  // Raised after the save, so listeners find the record already unlocked.
  lockNextPark.Invoke();
  return {PurchaseRefusal::None, PurchaseEffect::ParkUnlocked, {}};
}

PurchaseQuote OVParkManager::QuoteBuildNextPark() const {
  const int next = NextParkID();
  if (next == 0) return {{}, PurchaseRefusal::NotAvailable};
  PurchaseQuote quote;
  // The cost is filled in before the checks, so a refused quote still carries the price.
  quote.cost = NumUtils::Parse(OVGameConfig::GetParkConfig(next).UnlockGold);
  if (!record_->UnLock || record_->NextParkMaking || record_->NextParkComplete) {
    // Equal gold is refused: with a cost of 500, 500 is not enough and 501 is.
    quote.refusal = PurchaseRefusal::NotDue;
  } else if (data_.UserGameData().GetGold().CompareTo(quote.cost) <= 0) {
    quote.refusal = PurchaseRefusal::NotEnoughGold;
  }
  return quote;
}

PurchaseOutcome OVParkManager::SetNextParkMaking() {
  const PurchaseQuote quote = QuoteBuildNextPark();
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  record_->NextParkMaking = true;
  record_->SaveData();
  return {PurchaseRefusal::None, PurchaseEffect::BuildStarted, {}};
}

// Callers must make sure that a next park exists. Both sides are compared in seconds: progress 610
// is 61 and UnlockTime 60000 is 60, so that build is complete. Clearing NextParkMaking stops
// further ticks and skips, while NextParkComplete lets OpenNewPark through.
void OVParkManager::TestCompletion() {
  const OVParkBaseConfig& base = OVGameConfig::GetParkConfig(NextParkID());
  const float done = static_cast<float>(record_->NextParkMakeTime) * 0.1f;
  const float need = static_cast<float>(base.UnlockTime) * 0.001f;
  if (done >= need) {
    record_->NextParkMaking = false;
    record_->NextParkComplete = true;
    record_->SaveData();
  }
}

void OVParkManager::SetMakeTime() {
  if (NextParkID() == 0 || record_->NextParkComplete) return;
  if (!record_->UnLock || !record_->NextParkMaking) return;
  record_->NextParkMakeTime += 1;
  record_->SaveData();
  TestCompletion();
}

PurchaseQuote OVParkManager::QuoteSpeedUpAD() const {
  const int next = NextParkID();
  if (next == 0) return {{}, PurchaseRefusal::NotAvailable};
  // AD counts the skips used and is also the index of the next one, so this check keeps the lookup
  // in SetSpeedUpAD within UnlockAdTime.
  if (record_->AD >= static_cast<int>(OVGameConfig::GetParkConfig(next).UnlockAdTime.size())) {
    return {{}, PurchaseRefusal::NoMoreSkips};
  }
  if (!record_->UnLock || !record_->NextParkMaking) return {{}, PurchaseRefusal::NotDue};
  return {};
}

PurchaseOutcome OVParkManager::SetSpeedUpAD() {
  const PurchaseQuote quote = QuoteSpeedUpAD();
  if (quote.refusal == PurchaseRefusal::NoMoreSkips) engine::Log::Error("配置表少配置了AD次数");
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  const OVParkBaseConfig& base = OVGameConfig::GetParkConfig(NextParkID());
  // Converts milliseconds to ticks of a tenth of a second: a skip of 30000 adds 300.
  record_->NextParkMakeTime += static_cast<int>(
      static_cast<float>(base.UnlockAdTime[static_cast<std::size_t>(record_->AD)]) * 0.001f *
      10.0f);
  record_->SaveData();
  // Raised after the lookup above, which needs the old value to pick the current skip.
  record_->AD += 1;
  record_->SaveData();
  TestCompletion();
  return {PurchaseRefusal::None, PurchaseEffect::BuildSkipped, {}};
}

// Progress as a fraction: 300 ticks of UnlockTime 60000 is 0.5. It is not clamped, so a skip past
// the end gives more than 1.
float OVParkManager::BuildSlider() const {
  const int next = NextParkID();
  if (next == 0) return 0.0f;
  const OVParkBaseConfig& base = OVGameConfig::GetParkConfig(next);
  return static_cast<float>(record_->NextParkMakeTime) * 0.1f /
         (static_cast<float>(base.UnlockTime) * 0.001f);
}

PurchaseQuote OVParkManager::QuoteOpenNewPark() const {
  if (NextParkID() == 0) return {{}, PurchaseRefusal::NotAvailable};
  if (!record_->NextParkComplete) return {{}, PurchaseRefusal::NotDue};
  return {};
}

PurchaseOutcome OVParkManager::OpenNewPark() {
  const PurchaseQuote quote = QuoteOpenNewPark();
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  // Read before ParkCounter rises, after which NextParkID would name the park following this one.
  const int next = NextParkID();
  InitPark(next);
  record_->UnLock = false;
  record_->NextParkComplete = false;
  record_->IsSkipMap = true;
  record_->ParkCounter += 1;
  record_->SaveData();
  // Listeners receive the park once it is linked into the chain and the record is saved.
  CreatorNewPark.Invoke(*parks_[next]);
  Analytics::Send("ParkBuildLock" + std::to_string(next));
  engine::Log::Info("打开新乐园");
  return {PurchaseRefusal::None, PurchaseEffect::ParkOpened, {}};
}

}  // namespace Orvane
