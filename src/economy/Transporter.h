#pragma once

#include <deque>
#include <vector>

#include "economy/OVCustomer.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// Carries visitors from one place to the next. Arrivals go to the registered arrival handler;
// with none registered (after the last open park) they leave the game.
class Transporter {
 public:
  explicit Transporter(int moveTime);

  engine::Delegate<void(const CustomerPtr&)> OnCustomerStartMove;
  engine::Delegate<void(const CustomerPtr&)> OnCustomerIsFinish;
  engine::Delegate<void(const CustomerPtr&)> OnKillCustomer;
  int MoveTime = 0;
  // Visitors under way, in order of departure (a deque: the earliest trips end first, so the
  // arrivals leave from near the front).
  std::deque<CustomerPtr> customers;

  // Starts a trip of MoveTime ± 20 %.
  void EnterCustomer(const CustomerPtr& visitor);
  // Advances every trip; an arrival is announced and removed in the same tick.
  void UpdateTick(float totalTick);
  engine::Connection RegistCustomerFinish(std::function<void(const CustomerPtr&)> handler);

  // For an economy that no view follows (the auto-player). A visitor that starts its trip
  // without tick listeners is then not advanced tick by tick: every visitor that starts at 0
  // under the same speed factor passes through the same times, so one table of them says when
  // it arrives, and its timers are brought up to date then, or when the speed factor changes.
  // Arrivals come at the same ticks, in the same order and with the same timers as when every
  // visitor is advanced; only the timers of a visitor under way are not kept current.
  void SetUnwatched(bool unwatched);

 private:
  // One visitor under way, beside its place in `customers` while unwatched.
  struct Trip {
    long long start = 0;    // updates done before its first one
    long long arrival = 0;  // the update it arrives in, when it follows the table
    bool onTable = false;
  };
  // A trip on the table, filed under the update it arrives in.
  struct DueTrip {
    long long start = 0;
    long long arrival = 0;
    CustomerPtr visitor;
  };

  // Raises the arrival of a visitor (who leaves the list after the walk).
  void Announce(const CustomerPtr& visitor);
  void WalkAll(float totalTick);
  // Only the visitors on the table that arrive in this update: when none is off the table.
  void WalkArrivals();
  // The number of updates from 0 after which a visitor on the table reaches maxTime; -1 when
  // the table cannot tell (no forward step).
  long long UpdatesToReach(float maxTime);
  void Due(const Trip& trip, const CustomerPtr& visitor);
  // Every visitor on the table goes on tick by tick from its timers now (the factor changed).
  void LeaveTable();
  void RemoveArrived();

  // Positions of this tick's arrivals in `customers` (kept to spare an allocation a tick).
  std::vector<std::size_t> arrivals_;
  bool unwatched_ = false;
  std::deque<Trip> trips_;
  long long updates_ = 0;
  bool updating_ = false;
  // The table: times after 0, 1, 2 … updates of `step_` (the speed factor `mul_`).
  float step_ = -1.0f;
  float mul_ = 0.0f;
  std::vector<float> table_;
  // Trips on the table by the update they arrive in (modulo the count of buckets, which
  // exceeds the longest trip ahead), in order of departure.
  std::vector<std::vector<DueTrip>> due_;
  int offTable_ = 0;
};

}  // namespace Orvane
