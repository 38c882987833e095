#pragma once

#include <map>
#include <memory>

#include "economy/Economy.h"
#include "engine/core/Connection.h"

namespace Orvane {

// The economy as the game runs it, without a scene, plus a ledger of every visitor: created
// aboard a boat, and gone (left after the last park or dropped by a stage change).
class EconomyWorld {
 public:
  struct ParkFlow {
    long long riders = 0;  // visitors who got off the ride
    long long departures = 0;
    // Visitors who found the queue full and travelled on.
    long long Skips() const { return departures - riders; }
  };

  // Builds on the records of GameData (in the store installed in engine::Storage).
  explicit EconomyWorld(int offlineSeconds);
  ~EconomyWorld();
  EconomyWorld(const EconomyWorld&) = delete;
  EconomyWorld& operator=(const EconomyWorld&) = delete;

  // One frame of the game loop at the given game speed factor, with the deferred records'
  // once-a-second flush that the game's start-up component drives.
  void Frame(float dt, float speedFactor);

  long long Created() const { return created_; }
  long long Left() const { return left_; }
  // Counted where the visitors are: aboard, in queues, on transporters, towers and rides.
  long long InSystem();
  const ParkFlow& Flow(int parkID) { return flows_[parkID]; }
  // Gold credited by tickets since the start.
  double Earned() const { return earned_; }

  Economy economy;

 private:
  void WatchDock(OVDock& dock);
  void WatchPark(OVPark& park);
  void WatchExit(Transporter& transporter);

  long long created_ = 0;
  long long left_ = 0;
  double earned_ = 0;
  std::map<int, ParkFlow> flows_;
  engine::Connections connections_;
};

// A big number as a double (amounts up to about 1e300 stay finite).
double ToDouble(const BigNumber& n);

}  // namespace Orvane
