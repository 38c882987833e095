/*
 * Runs one park as a chain: a visitor joins the queue, moves on to the tower, boards the game car
 * and is then handed to transporterToNext_, which also takes those who find the queue full. The
 * ticket is valued at boarding and announced through OnCreatGold. Sizes and times are worked out
 * from levels in the saved record, and OnUpgrade carries a raised level over to the running queue,
 * tower and car.
 */
#include "economy/OVPark.h"

#include <algorithm>

#include "data/NumUtils.h"
#include "economy/Analytics.h"
#include "economy/OVAd.h"
#include "economy/RecordRange.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

// A park without its own settings boards like the later parks: riders walk to the tower's end.
const ParkSetting kDefaultSetting{true, ParkSetting::CreatGoldPosition::finishTower, false};

// A level outside the list reads the nearest end, so level 12 of a 10-entry list gives entry 9.
// The list must not be empty.
template <typename T>
const T& At(const std::vector<T>& list, int level) {
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

OVPark::OVPark(int parkID, Transporter& transporterToNext, EconomyData& data, const OVAd* ad)
    : parkID_(parkID),
      transporterToNext_(transporterToNext),
      data_(data),
      ad_(ad),
      record_(&data.GetParkData(parkID)),
      levels_(&OVGameConfig::GetOVParkLevelConfig(parkID)),
      base_(&OVGameConfig::GetParkConfig(parkID)) {
  const auto& settings = OVGameConfig::ParkSettings();
  auto it = settings.find(parkID);
  setting_ = it == settings.end() ? kDefaultSetting : it->second;
  parkSenceIndex_ = At(levels_->ParkStep, record_->SeatLevel);
  // The managers come first: the decorations take them, the upgrade points need TotalReduceBuff,
  // and the queue size needs the decorations' bonus.
  managers_ = std::make_unique<OVManager>(parkID, data_);
  connections_ += managers_->OnValueChange.Add([this] { OnManagerChange(); });
  decorations_ = std::make_unique<OVDecoration>(parkID, *managers_, data_);
  connections_ += decorations_->OnValueChange.Add([this] {
    // The queue is created further down, so a change announced before that is skipped; the queue
    // reads the current total when it is built.
    if (checkPoints.count(PCheckpointTypes::queue) != 0) Queue().MaxVolume = GetTotalQueueVolume();
  });

  MakePoint(UpgradePointType::parkTicketLevel, levels_->TicketLevel, record_->TicketLevel,
            "TicketLevel", false);
  MakePoint(UpgradePointType::parkSpeedLevel, levels_->SpeedLevel, record_->SpeedLevel,
            "SpeedLevel", false);
  MakePoint(UpgradePointType::parkSeatLevel, levels_->SeatLevel, record_->SeatLevel, "SeatLevel",
            false);
  MakePoint(UpgradePointType::parkFrequencyLevel, levels_->FrequencyLevel, record_->FrequencyLevel,
            "FrequencyLevel", false);
  MakePoint(UpgradePointType::parkTowerVolumeLevel, levels_->TowerVolumeLevel,
            record_->TowerVolumeLevel, "TowerVolumeLevel", true);
  MakePoint(UpgradePointType::parkQueueVolumeLevel, levels_->QueueVolumeLevel,
            record_->QueueVolumeLevel, "QueueVolumeLevel", true);

  checkPoints.emplace(PCheckpointTypes::queue,
                      OVParkCheckPoint(GetWalkMaxTime(base_->ToQueueTime),
                                       GetWalkMaxTime(base_->QueueSpacing), GetTotalQueueVolume()));
  checkPoints.emplace(PCheckpointTypes::tower,
                      OVParkCheckPoint(GetWalkMaxTime(base_->ToTowerTime),
                                       GetWalkMaxTime(base_->TowerSpacing), GetTotalTowerVolume()));
  gameCar = std::make_unique<OVParkGameCar>(GetPlayMaxTime(), 0.0f, true, GetSeatVolume());
  gameCar->GameCarGetCustomer = [this](int seat) { return GameCarGetCustomer(seat); };
  gameCar->GameCarOutCustomer = [this](int seat) { GameCarOutCustomer(seat); };
}

void OVPark::MakePoint(UpgradePointType type, const std::vector<std::string>& costs, int& level,
                       const char* name, bool deferred) {
  ClampToRange(*record_, level, 1, static_cast<int>(costs.size()) - 1, name);
  // Points at the record's own field, so that a purchase raises the saved level and not a copy.
  // The record must stay at its address as long as the upgrade points are used.
  int* stored = &level;
  upgradePoints[type].Init(
      costs, managers_->TotalReduceBuff, level, [this, stored, name, deferred] {
        Analytics::Send(std::string(name) + std::to_string(parkID_) + std::to_string(*stored));
        *stored += 1;
        if (deferred) {
          record_->AutoSave();
        } else {
          record_->SaveData();
        }
      });
}

// FreSpeed is extra speed in percent, so the time is divided by it: a base of 2500 at 25 gives
// 2500 / 1.25 = 2000. Fractions are cut off.
int OVPark::GetWalkMaxTime(int baseTime) const {
  return static_cast<int>(static_cast<double>(baseTime) /
                          ((At(levels_->FreSpeed, record_->FrequencyLevel) + 100) * 0.01));
}

int OVPark::GetPlayMaxTime() const {
  return static_cast<int>(static_cast<double>(At(base_->PlayTime, parkSenceIndex_)) /
                          ((At(levels_->Speed, record_->SpeedLevel) + 100) * 0.01));
}

int OVPark::GetSeatVolume() const { return At(levels_->SeatCount, record_->SeatLevel); }

int OVPark::GetTotalTowerVolume() const {
  return At(levels_->TowerVolume, record_->TowerVolumeLevel);
}

int OVPark::GetTotalQueueVolume() const {
  return At(levels_->QueueVolume, record_->QueueVolumeLevel) + decorations_->TotalQueueVolume;
}

bool OVPark::IsUpgradeLevel() const {
  return record_->SeatLevel > 1 || record_->SpeedLevel > 1 || record_->TicketLevel > 1;
}

void OVPark::UpdateTick(float isClickBuff) {
  OVParkCheckPoint& queue = Queue();
  OVParkCheckPoint& tower = Tower();
  // At most one visitor a tick moves from the queue to the tower, and while the tower is full he
  // waits in the queue.
  if (queue.CheckQueue() && tower.CurVolume() < tower.MaxVolume) {
    CustomerPtr visitor = queue.GetFinishCustomer();
    visitor->CurTime = 0.0f;
    visitor->MaxTime = static_cast<float>(GetWalkMaxTime(base_->ToTowerTime));
    OnCustomerStartTower.Invoke(visitor);
    tower.AddCustomer(visitor);
  }
  // Boosts count down before the speeds are read, so one that ends now no longer speeds up this
  // tick.
  managers_->Update();
  const float walk = decorations_->TotalFreqBuff * isClickBuff;
  queue.UpdateTick(walk);
  tower.UpdateTick(walk);
  gameCar->UpdateTick(managers_->TotalSpeedBuff * isClickBuff * decorations_->TotalPlaySpeedBuff);
  transporterToNext_.UpdateTick(walk);
}

void OVPark::CustomerRequest(const CustomerPtr& visitor) {
  OVParkCheckPoint& queue = Queue();
  if (queue.CurVolume() < queue.MaxVolume) {
    visitor->CurTime = 0.0f;
    visitor->MaxTime = static_cast<float>(GetWalkMaxTime(base_->ToQueueTime));
    OnCustomerStartQueue.Invoke(visitor);
    queue.AddCustomer(visitor);
  } else {
    transporterToNext_.EnterCustomer(visitor);
  }
}

bool OVPark::GameCarGetCustomer(int seatIndex) {
  OVParkCheckPoint& tower = Tower();
  if (tower.CurVolume() == 0) return false;
  // With NeedReachGamePoint set, the tower's CheckQueue must hold before anyone boards; without
  // it, a visitor still on the way can be taken.
  if (setting_.NeedReachGamePoint && !tower.CheckQueue()) return false;
  CustomerPtr visitor = tower.GetFinishCustomer();
  riders.push_back(visitor);
  // The ticket is made inside this test, so boarding fires OnCreatGold only while
  // OnCustomerStartGame has a listener.
  if (!OnCustomerStartGame.Empty()) {
    const std::string text = CreatGold();
    OnCustomerStartGame.Invoke(seatIndex, visitor, text, setting_.creatGoldPosition);
  }
  return true;
}

void OVPark::GameCarOutCustomer(int seatIndex) {
  // Riders leave in the order they boarded, whatever the seat. The list can be empty because a
  // stage change in OnUpgrade drops everyone aboard.
  if (riders.empty()) return;
  CustomerPtr visitor = riders.front();
  riders.pop_front();
  OnCustomerEndGame.Invoke(seatIndex, visitor);
  transporterToNext_.EnterCustomer(visitor);
}

std::string OVPark::CreatGold() {
  const BigNumber amount = CurTicketValue();
  OnCreatGold.Invoke(amount);
  // Consecutive tickets are mostly worth the same: their display text is made once.
  if (amount.CompareTo(shownAmount_) != 0 || shownText_.empty()) {
    shownAmount_ = amount;
    shownText_ = NumUtils::SimpleToNormalValue(amount);
  }
  return shownText_;
}

BigNumber OVPark::CurTicketValue() const {
  float factor = managers_->TotalEarnBuff * decorations_->TotalEarnBuff *
                 (1.0f + static_cast<float>(At(levels_->Add, record_->SeatLevel)) * 0.01f);
  if (ad_ != nullptr && ad_->ISDoubelEnable()) factor *= 2.0f;
  const auto& prices = levels_->TicketPrice;
  const int level = std::clamp(record_->TicketLevel, 0, static_cast<int>(prices.size()) - 1);
  return price_.At(prices, static_cast<std::size_t>(level), factor);
}

// Assumes a full car: 20 seats, a play time of 10000 and a combined speed of 2 mean 20 tickets in
// 5 s, or 4 ticket values a second.
BigNumber OVPark::GetOutputPerSecond() const {
  BigNumber value = CurTicketValue();
  const float seconds = static_cast<float>(GetPlayMaxTime()) / 1000.0f /
                        (managers_->TotalSpeedBuff * decorations_->TotalPlaySpeedBuff);
  value.Multiple(static_cast<float>(GetSeatVolume()) / seconds);
  return value;
}

// Reads the new level from the record, so the purchase must have raised it before this call. The
// ticket level needs no step here, because CurTicketValue looks it up each time.
void OVPark::OnUpgrade(UpgradePointType type) {
  switch (type) {
    case UpgradePointType::parkSpeedLevel:
      gameCar->UpgradeSpeed(GetPlayMaxTime());
      break;
    case UpgradePointType::parkSeatLevel: {
      const int stage = At(levels_->ParkStep, record_->SeatLevel);
      if (stage != parkSenceIndex_) {
        // Boarding and leaving start over with the new stage, since the riders these counters
        // refer to are dropped below.
        gameCar->downCarTimer = 0.0f;
        gameCar->upCarTimer = 0.0f;
        gameCar->checkIndex = 0;
        gameCar->outCustomers = 0;
        gameCar->totalCustomers = 0;
        engine::Log::Info("车上人还没有回收");
        std::deque<CustomerPtr> dropped;
        // Emptied before the events, so a listener finds no riders left and cannot alter the list
        // being walked.
        dropped.swap(riders);
        for (const CustomerPtr& visitor : dropped) OnDropCustomer.Invoke(visitor);
        // Fired while parkSenceIndex_ still holds the old stage, so listeners have to use the
        // argument.
        OnSceneChange.Invoke(stage);
        parkSenceIndex_ = stage;
      }
      gameCar->Upgrade(GetSeatVolume(), setting_.hideSeat);
      break;
    }
    case UpgradePointType::parkFrequencyLevel: {
      Queue().PassTime = GetWalkMaxTime(base_->ToQueueTime);
      Queue().QueueSpacing = GetWalkMaxTime(base_->QueueSpacing);
      Tower().PassTime = GetWalkMaxTime(base_->ToTowerTime);
      Tower().QueueSpacing = GetWalkMaxTime(base_->TowerSpacing);
      break;
    }
    case UpgradePointType::parkTowerVolumeLevel:
      Tower().MaxVolume = GetTotalTowerVolume();
      break;
    case UpgradePointType::parkQueueVolumeLevel:
      Queue().MaxVolume = GetTotalQueueVolume();
      break;
    default:
      break;
  }
}

// Runs on every CaculateBuff after construction, including when a boost starts or ends, so upgrade
// costs follow temporary reductions as well.
void OVPark::OnManagerChange() {
  const float reduce = managers_->TotalReduceBuff;
  upgradePoints[UpgradePointType::parkTicketLevel].ChangeValue(levels_->TicketLevel, reduce);
  upgradePoints[UpgradePointType::parkSpeedLevel].ChangeValue(levels_->SpeedLevel, reduce);
  upgradePoints[UpgradePointType::parkSeatLevel].ChangeValue(levels_->SeatLevel, reduce);
  upgradePoints[UpgradePointType::parkFrequencyLevel].ChangeValue(levels_->FrequencyLevel, reduce);
  upgradePoints[UpgradePointType::parkTowerVolumeLevel].ChangeValue(levels_->TowerVolumeLevel,
                                                                    reduce);
  upgradePoints[UpgradePointType::parkQueueVolumeLevel].ChangeValue(levels_->QueueVolumeLevel,
                                                                    reduce);
}

}  // namespace Orvane
