#pragma once

#include <map>
#include <vector>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"
#include "economy/OVBoat.h"
#include "economy/OVParkCheckPoint.h"
#include "economy/ParsedPrice.h"
#include "economy/Purchase.h"
#include "engine/core/Delegate.h"

namespace Orvane {

class OVAd;
class OVDecoration;
class OVManager;

// One dock: boats come at the spawn interval, their visitors step ashore into the queue, and the
// ticket booth sells one ticket at a time.
class OVDock {
 public:
  using UpgradePointType = OVGameConfig::UpgradePointType;

  OVDock(int dockID, int length, OVManager& managers, OVDecoration& decorations, const OVAd* ad,
         EconomyData& data, int portBoatSizeLevel, int creatBoatTick);

  std::map<UpgradePointType, GoldUpgradePoint> upgradePoints;
  int PortBoatSizeLevel = 1;
  int overBoardTicks = 0;
  int creatBoatTick = 0;
  float creatBoatTicks = 0.0f;
  float checkTicketTicks = 0.0f;
  std::map<int, OVParkingSpace> waittingSpace;
  std::map<int, OVParkingSpace> usingSpace;
  std::vector<BoatPtr> boats;
  OVParkCheckPoint queue;
  bool isPause = false;

  engine::Delegate<void(const BoatPtr&, int)> StartCreatBoat;
  engine::Delegate<void(const BoatPtr&, int, const CustomerPtr&)> OnStartCreatCustomerToPool;
  engine::Delegate<void(int, const BigNumber&, const CustomerPtr&)> OnCreatGold;
  engine::Delegate<void()> RebuildDockTicket;

  void UpdateTick(bool pause);
  // One level of dockBoothSpeedLevel or dockTicketLevel for gold. A track stopped at a rebuild
  // point is refused with NeedsRebuild.
  PurchaseQuote QuoteUpgrade(UpgradePointType type) const;
  // Buys it: the dock record and the gold are saved at once.
  PurchaseOutcome UpgradeDock(UpgradePointType type);
  // The rebuild (paid by an advertisement): due when CurIsReDockTicket at the ticket level, and
  // the player's level must reach RebuildNeedLevel.
  PurchaseQuote QuoteRebuild() const;
  PurchaseOutcome UnLockDockTicket();
  bool CurIsReDockTicket(int lv) const;
  bool CuruserLevelIsEnough() const;
  BigNumber CurTicketValue() const;
  BigNumber GetOutputPerSecond() const;
  float GetTicketTime() const;
  void InitParkingSpace(int dockLength);
  void UpdateCreatBoatTime(int tick) { creatBoatTick = tick; }
  void UpgradeBoatMaxSize(int level) { PortBoatSizeLevel = level; }
  int DockLength() const { return dockLength_; }
  int DockID() const { return dockID_; }
  OVDockData& Record() { return *record_; }
  const OVDockLevels& Levels() const { return *levels_; }
  // The port's managers changed: the points follow the new cost factor.
  void OnManagerChange();

 private:
  // -1 when every rebuild level is reached.
  int BoothCap() const;
  // -1 when no rebuild point lies above the ticket level.
  int TicketCap() const;
  void CreatBoat();
  bool SingleSpace(std::vector<OVParkingSpace>& out);
  void RowOfSpaces(int n, std::vector<OVParkingSpace>& out);
  void Occupy(int id, std::vector<OVParkingSpace>& out);

  int dockID_;
  int dockLength_ = 0;
  OVManager& managers_;
  OVDecoration& decorations_;
  const OVAd* ad_;
  EconomyData& data_;
  OVDockData* record_;
  const OVDockLevels* levels_;
  ParsedPrice price_;
};

}  // namespace Orvane
