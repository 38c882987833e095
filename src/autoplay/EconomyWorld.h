#pragma once

#include <memory>

#include "autoplay/VisitorLedger.h"
#include "economy/Economy.h"
#include "engine/core/Connection.h"

namespace Orvane {

// The economy as the game runs it, without a scene, plus a ledger of every visitor: created
// aboard a boat, and gone (left after the last park or dropped by a stage change).
class EconomyWorld {
 public:
  using ParkFlow = VisitorLedger::ParkFlow;

  // Builds on the records of GameData (in the store installed in engine::Storage).
  explicit EconomyWorld(int offlineSeconds);
  ~EconomyWorld();
  EconomyWorld(const EconomyWorld&) = delete;
  EconomyWorld& operator=(const EconomyWorld&) = delete;

  // One frame of the game loop at the given game speed factor, with the deferred records'
  // once-a-second flush that the game's start-up component drives.
  void Frame(float dt, float speedFactor);

  long long Created() const { return ledger_->Created(); }
  long long Left() const { return ledger_->Left(); }
  // Counted where the visitors are: aboard, in queues, on transporters, towers and rides.
  long long InSystem() const { return ledger_->InSystem(); }
  const ParkFlow& Flow(int parkID) { return ledger_->Flow(parkID); }
  // Gold credited by tickets since the start.
  double Earned() const { return ledger_->Earned(); }

  Economy economy;

 private:
  void SellTickets(OVPark& park);

  std::unique_ptr<VisitorLedger> ledger_;
  engine::Connections connections_;
};

}  // namespace Orvane
