#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/GoldUpgradePoint.h"
#include "economy/OVDecoration.h"
#include "economy/OVDock.h"
#include "economy/OVManager.h"
#include "economy/Purchase.h"
#include "economy/Transporter.h"
#include "engine/core/Delegate.h"

namespace Orvane {

class OVAd;

// The port: its docks in opening order, the boat-speed, boat-size and dock-length tracks, and
// the first transporter on which every visitor who paid at a dock leaves for the parks.
class OVPortManager {
 public:
  using UpgradePointType = OVGameConfig::UpgradePointType;

  OVPortManager(Transporter& tsportToPark, EconomyData& data, const OVAd* ad);
  OVPortManager(const OVPortManager&) = delete;
  OVPortManager& operator=(const OVPortManager&) = delete;

  std::map<UpgradePointType, GoldUpgradePoint> upgradePoints;
  // Raised after the dock-length track gained a level; true when a new dock opened.
  engine::Delegate<void(bool)> UpgradeDockLevel;
  // Raised after a dock opened (the dock); the port's first docks open before anyone listens.
  engine::Delegate<void(OVDock&)> OnDockOpened;

  void Update(float deltaTime, float mul);
  // One level of portBoatSpeedLevel, portBoatSizeLevel or portDockLevel for gold.
  PurchaseQuote QuoteUpgradePort(UpgradePointType type) const;
  // Buys it: the port record and the gold are saved at once, the docks follow the new boat
  // speed or size; the dock track lengthens the newest dock or opens the next.
  PurchaseOutcome UpgradePort(UpgradePointType type);
  BigNumber GetOutputPerSecond() const;
  bool ContrastGold(const BigNumber& num) const;
  bool IsUpgradeLevel() const;
  void Pause() { isPause_ = true; }
  void Continue() { isPause_ = false; }
  void SetDockLevel();
  // The dock the dock track opens once the newest is at full length; 0 when the newest is the
  // last dock, which then keeps lengthening.
  int NextDockID() const;

  // Open docks, in opening order.
  const std::vector<OVDock*>& Docks() const { return order_; }
  OVDock* GetDock(int dockID);
  OVManager& Managers() { return *managers_; }
  OVDecoration& Decorations() { return *decorations_; }
  OVPortData& Record() { return *record_; }
  Transporter& TsportToPark() { return tsportToPark_; }

 private:
  void OpenDock(int dockID, int length);
  void OnManagerChange();
  void OnCreatGold(int dockID, const BigNumber& amount, const CustomerPtr& visitor);

  Transporter& tsportToPark_;
  EconomyData& data_;
  const OVAd* ad_;
  OVPortData* record_;
  const OVPorkLevels* levels_;
  std::unique_ptr<OVManager> managers_;
  std::unique_ptr<OVDecoration> decorations_;
  std::map<int, std::unique_ptr<OVDock>> docks_;
  std::vector<OVDock*> order_;
  engine::Connections connections_;
  bool isPause_ = false;
  float timer_ = 0.0f;
};

}  // namespace Orvane
