#pragma once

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
  std::vector<CustomerPtr> customers;

  // Starts a trip of MoveTime ± 20 %.
  void EnterCustomer(const CustomerPtr& visitor);
  // Advances every trip; an arrival is announced and removed in the same tick.
  void UpdateTick(float totalTick);
  engine::Connection RegistCustomerFinish(std::function<void(const CustomerPtr&)> handler);

 private:
  // Positions of this tick's arrivals in `customers` (kept to spare an allocation a tick).
  std::vector<std::size_t> arrivals_;
};

}  // namespace Orvane
