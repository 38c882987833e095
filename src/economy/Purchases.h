#pragma once

#include "config/OVGameConfig.h"
#include "economy/Purchase.h"

namespace Orvane {

class Economy;
class OVDecoration;
class OVManager;

// Every purchase the player can make, by place: a Quote (cost, whether it can be made now and
// why not) and a Try that makes it when the quote allows and says what happened. A Try refuses
// exactly what its Quote refuses, changes nothing then and saves nothing, so a button greyed by
// the quote and the purchase behind it always agree. Places are DefaultPortID or a park id;
// docks and parks must be open. Costs are in gold except the level-up's (experience).
class Purchases {
 public:
  using UpgradePointType = OVGameConfig::UpgradePointType;
  using DecorationType = OVGameConfig::DecorationType;

  explicit Purchases(Economy& economy) : economy_(economy) {}

  // The port's tracks: portBoatSpeedLevel, portBoatSizeLevel, portDockLevel.
  PurchaseQuote QuotePort(UpgradePointType type) const;
  PurchaseOutcome TryPort(UpgradePointType type);
  // A dock's tracks: dockBoothSpeedLevel, dockTicketLevel.
  PurchaseQuote QuoteDock(int dockID, UpgradePointType type) const;
  PurchaseOutcome TryDock(int dockID, UpgradePointType type);
  // A dock's rebuild, paid by an advertisement.
  PurchaseQuote QuoteRebuild(int dockID) const;
  PurchaseOutcome TryRebuild(int dockID);
  // A park's tracks: ticket, speed, seats, frequency, tower and queue capacity.
  PurchaseQuote QuotePark(int parkID, UpgradePointType type) const;
  PurchaseOutcome TryPark(int parkID, UpgradePointType type);
  // A manager hired for gold.
  PurchaseQuote QuoteHire(int placeID, int managerID) const;
  PurchaseOutcome TryHire(int placeID, int managerID);
  // A watched advertisement for a manager: a hiring step, or its temporary bonus.
  PurchaseQuote QuoteManagerAd(int placeID, int managerID) const;
  PurchaseOutcome TryManagerAd(int placeID, int managerID);
  // One level of a place's decoration.
  PurchaseQuote QuoteDecoration(int placeID, DecorationType type) const;
  PurchaseOutcome TryDecoration(int placeID, DecorationType type);
  // The next park: unlock (by player level), build (gold held, not spent), a time skip after a
  // watched advertisement, and opening once built.
  PurchaseQuote QuoteUnlockNextPark() const;
  PurchaseOutcome TryUnlockNextPark();
  PurchaseQuote QuoteBuildNextPark() const;
  PurchaseOutcome TryBuildNextPark();
  PurchaseQuote QuoteSkipBuild() const;
  PurchaseOutcome TrySkipBuild();
  PurchaseQuote QuoteOpenNextPark() const;
  PurchaseOutcome TryOpenNextPark();
  // The player's level-up, paid with experience; the level's gold reward, times rewardFactor
  // (3 for the level-up window's advertisement), is credited first.
  PurchaseQuote QuoteLevelUp() const;
  PurchaseOutcome TryLevelUp(float rewardFactor = 1.0f);

 private:
  OVManager* Managers(int placeID) const;
  OVDecoration* Decorations(int placeID) const;

  Economy& economy_;
};

}  // namespace Orvane
