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
  std::size_t i = 0;
  while (i < customers.size()) {
    CustomerPtr c = customers[i];
    c->UpdateTick(totalTick);
    if (!c->IsFinish()) {
      ++i;
      continue;
    }
    if (!OnCustomerIsFinish.Empty()) {
      OnCustomerIsFinish.Invoke(c);
    } else {
      c->SetCustomer(0.0f, kExitWalkTime);
      OnKillCustomer.Invoke(c);
    }
    customers.erase(customers.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

engine::Connection Transporter::RegistCustomerFinish(
    std::function<void(const CustomerPtr&)> handler) {
  return OnCustomerIsFinish.Add(std::move(handler));
}

}  // namespace Orvane
