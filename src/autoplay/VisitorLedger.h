#pragma once

#include <map>

#include "economy/Economy.h"
#include "engine/core/Connection.h"

namespace Orvane {

// Counts every visitor of an economy by listening to it: created aboard a boat, and gone (left
// after the last park or dropped by a stage change); and the gold the tickets credited. It only
// listens: it changes nothing, so it can follow the economy of a running game as well.
class VisitorLedger {
 public:
  struct ParkFlow {
    long long riders = 0;  // visitors who got off the ride
    long long departures = 0;
    // Visitors who found the queue full and travelled on.
    long long Skips() const { return departures - riders; }
  };

  explicit VisitorLedger(Economy& economy);
  VisitorLedger(const VisitorLedger&) = delete;
  VisitorLedger& operator=(const VisitorLedger&) = delete;

  // Created since the ledger began, plus those already under way then.
  long long Created() const { return created_; }
  long long Left() const { return left_; }
  // Counted where the visitors are: aboard, in queues, on transporters, towers and rides.
  long long InSystem() const;
  const ParkFlow& Flow(int parkID) { return flows_[parkID]; }
  // Gold credited by tickets since the ledger began.
  double Earned() const { return earned_; }

 private:
  void WatchDock(OVDock& dock);
  void WatchPark(OVPark& park);
  void WatchExit(Transporter& transporter);

  Economy& economy_;
  long long created_ = 0;
  long long left_ = 0;
  double earned_ = 0;
  std::map<int, ParkFlow> flows_;
  engine::Connections connections_;
};

// A big number as a double (amounts up to about 1e300 stay finite).
double ToDouble(const BigNumber& n);

}  // namespace Orvane
