#include "economy/Transporter.h"

#include "engine/core/Random.h"

namespace Orvane {

namespace {
// How long a visitor who has left the game takes to walk out, for the scene.
constexpr float kExitWalkTime = 20000.0f;
}  // namespace

Transporter::Transporter(int moveTime) : MoveTime(moveTime) {}

void Transporter::EnterCustomer(const CustomerPtr& visitor) {
  const int a = static_cast<int>(static_cast<float>(MoveTime) * 0.2f);
  const int r = engine::Random::Range(-a, a);
  visitor->SetCustomer(0.0f, static_cast<float>(MoveTime + r));
  OnCustomerStartMove.Invoke(visitor);
  customers.push_back(visitor);
}

void Transporter::UpdateTick(float totalTick) {
  // Arrivals are announced in departure order as the walk meets them and all leave the list
  // together once the walk is over, so handlers see the list whole. A handler may start new
  // trips here: they are walked too.
  arrivals_.clear();
  for (std::size_t i = 0; i < customers.size(); ++i) {
    OVCustomer& c = *customers[i];
    c.UpdateTick(totalTick);
    if (!c.IsFinish()) continue;
    arrivals_.push_back(i);
    const CustomerPtr visitor = customers[i];
    if (!OnCustomerIsFinish.Empty()) {
      OnCustomerIsFinish.Invoke(visitor);
    } else {
      visitor->SetCustomer(0.0f, kExitWalkTime);
      OnKillCustomer.Invoke(visitor);
    }
  }
  if (arrivals_.empty()) return;
  std::size_t kept = arrivals_.front();
  std::size_t next = 0;
  for (std::size_t i = kept; i < customers.size(); ++i) {
    if (next < arrivals_.size() && arrivals_[next] == i) {
      ++next;
      continue;
    }
    customers[kept++] = std::move(customers[i]);
  }
  customers.resize(kept);
}

engine::Connection Transporter::RegistCustomerFinish(
    std::function<void(const CustomerPtr&)> handler) {
  return OnCustomerIsFinish.Add(std::move(handler));
}

}  // namespace Orvane
