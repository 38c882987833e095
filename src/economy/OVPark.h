/*
 * Declares the state and interface of one park: two walking queues, a ride, the upgrade points and
 * the delegates that report what happens. Visitors come in through CustomerRequest, which
 * OVParkManager hooks to the transporter of the park before, and UpdateTick drives the park once
 * per manager step. Earnings are announced through OnCreatGold as an amount, and the manager's
 * listener adds them to the player's gold.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"
#include "economy/OVDecoration.h"
#include "economy/OVManager.h"
#include "economy/OVParkCheckPoint.h"
#include "economy/OVParkGameCar.h"
#include "economy/ParsedPrice.h"
#include "economy/Transporter.h"
#include "engine/core/Delegate.h"

namespace Orvane {

class OVAd;

enum class PCheckpointTypes { queue = 1, tower = 2 };

// One park: visitors queue, climb the tower, pay as they board the ride, and leave on the park's
// own transporter for the next park.
class OVPark {
 public:
  using UpgradePointType = OVGameConfig::UpgradePointType;

  OVPark(int parkID, Transporter& transporterToNext, EconomyData& data, const OVAd* ad);
  // OVParkManager keeps raw pointers to its parks, both in its tick list and in the arrival
  // callbacks, so a park has to stay at one address for its whole life.
  OVPark(const OVPark&) = delete;
  OVPark& operator=(const OVPark&) = delete;

  std::map<UpgradePointType, GoldUpgradePoint> upgradePoints;
  std::map<PCheckpointTypes, OVParkCheckPoint> checkPoints;
  std::unique_ptr<OVParkGameCar> gameCar;
  std::deque<CustomerPtr> riders;

  engine::Delegate<void(const CustomerPtr&)> OnCustomerStartQueue;
  engine::Delegate<void(const CustomerPtr&)> OnCustomerStartTower;
  engine::Delegate<void(int, const CustomerPtr&, const std::string&,
                        ParkSetting::CreatGoldPosition)>
      OnCustomerStartGame;
  engine::Delegate<void(int, const CustomerPtr&)> OnCustomerEndGame;
  engine::Delegate<void(int)> OnSceneChange;
  engine::Delegate<void(const BigNumber&)> OnCreatGold;
  // Riders dropped by a stage change; they leave the game without travelling on.
  engine::Delegate<void(const CustomerPtr&)> OnDropCustomer;

  void UpdateTick(float isClickBuff);
  void CustomerRequest(const CustomerPtr& visitor);
  // Applies a level that has already been bought: OVParkManager::Upgrade calls this after the
  // upgrade point has advanced and the remaining gold is stored.
  void OnUpgrade(UpgradePointType type);
  BigNumber CurTicketValue() const;
  BigNumber GetOutputPerSecond() const;
  bool IsUpgradeLevel() const;
  int GetWalkMaxTime(int baseTime) const;
  int GetPlayMaxTime() const;
  int GetSeatVolume() const;
  int GetTotalQueueVolume() const;
  int GetTotalTowerVolume() const;
  int ParkSenceIndex() const { return parkSenceIndex_; }

  int ParkID() const { return parkID_; }
  // at() throws std::out_of_range when the entry is missing, where operator[] would need a default
  // checkpoint, which the type does not have.
  OVParkCheckPoint& Queue() { return checkPoints.at(PCheckpointTypes::queue); }
  OVParkCheckPoint& Tower() { return checkPoints.at(PCheckpointTypes::tower); }
  Transporter& TransporterToNext() { return transporterToNext_; }
  OVManager& Managers() { return *managers_; }
  OVDecoration& Decorations() { return *decorations_; }
  OVParkData& Record() { return *record_; }
  const OVParkLevels& Levels() const { return *levels_; }
  const OVParkBaseConfig& Base() const { return *base_; }
  const ParkSetting& Setting() const { return setting_; }

 private:
  // Has the shape of the ride's GameCarGetCustomer hook, where false means the same seat is
  // offered again later.
  bool GameCarGetCustomer(int seatIndex);
  void GameCarOutCustomer(int seatIndex);
  std::string CreatGold();
  void MakePoint(UpgradePointType type, const std::vector<std::string>& costs, int& level,
                 const char* name, bool deferred);
  void OnManagerChange();

  int parkID_;
  Transporter& transporterToNext_;
  EconomyData& data_;
  const OVAd* ad_;
  OVParkData* record_;
  const OVParkLevels* levels_;
  const OVParkBaseConfig* base_;
  ParkSetting setting_;
  int parkSenceIndex_ = 0;
  std::unique_ptr<OVManager> managers_;
  std::unique_ptr<OVDecoration> decorations_;
  // Members are destroyed in reverse order of declaration, so the connections go before the
  // managers and decorations above them.
  engine::Connections connections_;
  ParsedPrice price_;
  BigNumber shownAmount_;
  std::string shownText_;
};

}  // namespace Orvane
