/*
 * Routes each quote and each purchase to the part of the economy that owns it. Docks, managers and
 * decorations are first looked up by id, and a failed lookup gives the same refusal to the Quote
 * and to its Try; park upgrades hand the id on to the park manager. The Try methods forward
 * without quoting here and return the owner's outcome, except the level-up, which checks its own
 * quote because it credits gold before the level is raised. No state is kept besides the reference
 * to the economy, which must outlive this object.
 */
#include "economy/Purchases.h"

#include "economy/Economy.h"

namespace Orvane {

namespace {
// One shared answer for a failed lookup: the Quote methods return it whole and the Try methods
// take its refusal, so the two cannot drift apart.
constexpr PurchaseQuote kUnknown{{}, PurchaseRefusal::NotAvailable};
}  // namespace

// The port is not in the park list, so its id is tested first; any other id is looked up as a
// park. The pointer is borrowed from its owner, and null means no such park was found, so callers
// test it before use.
OVManager* Purchases::Managers(int placeID) const {
  if (placeID == OVGameConfig::DefaultPortID) return &economy_.Port().Managers();
  OVPark* park = economy_.Parks().GetPark(placeID);
  return park ? &park->Managers() : nullptr;
}

// Resolves the place in the same order as Managers; keep the two in step, or a place could have
// managers but no decorations.
OVDecoration* Purchases::Decorations(int placeID) const {
  if (placeID == OVGameConfig::DefaultPortID) return &economy_.Port().Decorations();
  OVPark* park = economy_.Parks().GetPark(placeID);
  return park ? &park->Decorations() : nullptr;
}

PurchaseQuote Purchases::QuotePort(UpgradePointType type) const {
  return economy_.Port().QuoteUpgradePort(type);
}

PurchaseOutcome Purchases::TryPort(UpgradePointType type) {
  return economy_.Port().UpgradePort(type);
}

PurchaseQuote Purchases::QuoteDock(int dockID, UpgradePointType type) const {
  OVDock* dock = economy_.Port().GetDock(dockID);
  return dock ? dock->QuoteUpgrade(type) : kUnknown;
}

PurchaseOutcome Purchases::TryDock(int dockID, UpgradePointType type) {
  OVDock* dock = economy_.Port().GetDock(dockID);
  return dock ? dock->UpgradeDock(type) : PurchaseOutcome::Refused(kUnknown.refusal);
}

PurchaseQuote Purchases::QuoteRebuild(int dockID) const {
  OVDock* dock = economy_.Port().GetDock(dockID);
  return dock ? dock->QuoteRebuild() : kUnknown;
}

PurchaseOutcome Purchases::TryRebuild(int dockID) {
  OVDock* dock = economy_.Port().GetDock(dockID);
  return dock ? dock->UnLockDockTicket() : PurchaseOutcome::Refused(kUnknown.refusal);
}

PurchaseQuote Purchases::QuotePark(int parkID, UpgradePointType type) const {
  return economy_.Parks().QuoteUpgrade(type, parkID);
}

PurchaseOutcome Purchases::TryPark(int parkID, UpgradePointType type) {
  return economy_.Parks().Upgrade(type, parkID);
}

PurchaseQuote Purchases::QuoteHire(int placeID, int managerID) const {
  OVManager* managers = Managers(placeID);
  return managers ? managers->QuoteHire(managerID) : kUnknown;
}

PurchaseOutcome Purchases::TryHire(int placeID, int managerID) {
  OVManager* managers = Managers(placeID);
  return managers ? managers->Hire(managerID) : PurchaseOutcome::Refused(kUnknown.refusal);
}

PurchaseQuote Purchases::QuoteManagerAd(int placeID, int managerID) const {
  OVManager* managers = Managers(placeID);
  return managers ? managers->QuoteWatchAd(managerID) : kUnknown;
}

PurchaseOutcome Purchases::TryManagerAd(int placeID, int managerID) {
  OVManager* managers = Managers(placeID);
  return managers ? managers->TryWatchAd(managerID) : PurchaseOutcome::Refused(kUnknown.refusal);
}

PurchaseQuote Purchases::QuoteDecoration(int placeID, DecorationType type) const {
  OVDecoration* decorations = Decorations(placeID);
  return decorations ? decorations->QuoteUpgrade(type) : kUnknown;
}

PurchaseOutcome Purchases::TryDecoration(int placeID, DecorationType type) {
  OVDecoration* decorations = Decorations(placeID);
  return decorations ? decorations->Upgrade(type, {}) : PurchaseOutcome::Refused(kUnknown.refusal);
}

PurchaseQuote Purchases::QuoteUnlockNextPark() const {
  return economy_.Parks().QuoteUnlockNextPark();
}

PurchaseOutcome Purchases::TryUnlockNextPark() { return economy_.Parks().UnlockNextPark(); }

PurchaseQuote Purchases::QuoteBuildNextPark() const {
  return economy_.Parks().QuoteBuildNextPark();
}

PurchaseOutcome Purchases::TryBuildNextPark() { return economy_.Parks().SetNextParkMaking(); }

PurchaseQuote Purchases::QuoteSkipBuild() const { return economy_.Parks().QuoteSpeedUpAD(); }

PurchaseOutcome Purchases::TrySkipBuild() { return economy_.Parks().SetSpeedUpAD(); }

PurchaseQuote Purchases::QuoteOpenNextPark() const { return economy_.Parks().QuoteOpenNewPark(); }

PurchaseOutcome Purchases::TryOpenNextPark() { return economy_.Parks().OpenNewPark(); }

PurchaseQuote Purchases::QuoteLevelUp() const { return economy_.Player().QuoteLevelUp(); }

PurchaseOutcome Purchases::TryLevelUp(float rewardFactor) {
  const PurchaseQuote quote = QuoteLevelUp();
  // This must come before the gold is credited: without it, a refused level-up would still pay the
  // reward, and each further try would pay it again.
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  // The reward is read before UpgradeLv runs, so it belongs to the level the player has when
  // buying. A reward of 100 with a factor of 3 credits 300; the factor does not touch the
  // experience taken.
  BigNumber reward = economy_.Player().LevelGoldReward();
  if (rewardFactor != 1.0f) reward.Multiple(rewardFactor);
  economy_.Data().UserGameData().AddGold(reward);
  return economy_.Player().UpgradeLv();
}

}  // namespace Orvane
