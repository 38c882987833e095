#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/OVPark.h"
#include "economy/Purchase.h"
#include "economy/Transporter.h"
#include "engine/core/Delegate.h"

namespace Orvane {

class OVAd;

// The open parks in opening order, their ticks, and the next park's life: unlock by player
// level, build over time (sped up by time skips and time away), open.
class OVParkManager {
 public:
  using UpgradePointType = OVGameConfig::UpgradePointType;

  // offlineSeconds: the time away measured at start (RuntimeConfig.OfflineCoin_LogoutTime).
  OVParkManager(Transporter& firstTransporter, EconomyData& data, const OVAd* ad,
                std::int64_t offlineSeconds);
  OVParkManager(const OVParkManager&) = delete;
  OVParkManager& operator=(const OVParkManager&) = delete;

  engine::Delegate<void()> lockNextPark;
  engine::Delegate<void(int)> VisitPark;
  engine::Delegate<void(OVPark&)> CreatorNewPark;

  void Update(float deltaTime, float isClickBuff);
  // One level of a park track for gold.
  PurchaseQuote QuoteUpgrade(UpgradePointType type, int parkId) const;
  // Buys it: the chain record and the gold are saved at once; the park record at once for the
  // ticket, speed, seat and frequency tracks, with the next flush for tower and queue capacity.
  PurchaseOutcome Upgrade(UpgradePointType type, int parkId);
  // The next park's life. Unlocking is free once the player's level reaches its UnlockLevel.
  PurchaseQuote QuoteUnlockNextPark() const;
  PurchaseOutcome UnlockNextPark();
  // Building starts once unlocked, with gold strictly more than its UnlockGold (not spent).
  PurchaseQuote QuoteBuildNextPark() const;
  PurchaseOutcome SetNextParkMaking();
  void SetMakeTime();
  // A time skip (after a watched advertisement) while the park is being built.
  PurchaseQuote QuoteSpeedUpAD() const;
  PurchaseOutcome SetSpeedUpAD();
  // Opening once built.
  PurchaseQuote QuoteOpenNewPark() const;
  PurchaseOutcome OpenNewPark();
  float BuildSlider() const;
  // Credits a running build with the time away, never more than it still needs.
  void OfflineTime(std::int64_t offlineSeconds);
  bool CanUnlockNextPark() const;
  int GetCurParkCounter() const;
  bool CanParkUnlock(int parkid) const { return parks_.count(parkid) != 0; }
  static int GetFactoryIDByIndex(int index);
  void GoVisitPark(int index) { VisitPark.Invoke(index); }
  void Pause() { isPause_ = true; }
  void Continue() { isPause_ = false; }
  bool GetisPause() const { return isPause_; }

  // The next park's id; 0 once every park is open.
  int NextParkID() const;
  const std::vector<OVPark*>& Parks() const { return order_; }
  OVPark* GetPark(int parkID);
  OVManagerData& Record() { return *record_; }

 private:
  void InitPark(int parkID);
  void TestCompletion();

  EconomyData& data_;
  const OVAd* ad_;
  OVManagerData* record_;
  Transporter* lastTransporter_;
  std::vector<std::unique_ptr<Transporter>> transporters_;
  std::map<int, std::unique_ptr<OVPark>> parks_;
  std::vector<OVPark*> order_;
  bool isPause_ = false;
  float timer_ = 0.0f;
  engine::Connections connections_;
};

}  // namespace Orvane
