#include "economy/OVParkCheckPoint.h"

namespace Orvane {

OVParkCheckPoint::OVParkCheckPoint(int passTime, int queueSpacing, int maxVolume, int preFill)
    : PassTime(passTime), QueueSpacing(queueSpacing), MaxVolume(maxVolume) {
  for (int i = 0; i < preFill; ++i) {
    AddCustomer(std::make_shared<OVCustomer>(0.0f, static_cast<float>(passTime)));
  }
}

void OVParkCheckPoint::UpdateTick(float speedMul) {
  const float maxTime = static_cast<float>(PassTime);
  int k = 0;
  for (const CustomerPtr& c : Customers) {
    c->UpdateTick(static_cast<float>(PassTime - k * QueueSpacing), maxTime, speedMul);
    ++k;
  }
}

bool OVParkCheckPoint::CheckQueue() const {
  return !Customers.empty() && Customers.front()->CurTime >= static_cast<float>(PassTime);
}

CustomerPtr OVParkCheckPoint::GetFinishCustomer() {
  if (Customers.empty()) return nullptr;
  CustomerPtr head = Customers.front();
  head->FinishStep();
  Customers.pop_front();
  return head;
}

void OVParkCheckPoint::AddCustomer(CustomerPtr visitor) { Customers.push_back(std::move(visitor)); }

void OVParkCheckPoint::InsertCustomer(CustomerPtr visitor) {
  for (auto it = Customers.begin(); it != Customers.end(); ++it) {
    if ((*it)->CurTime < visitor->CurTime) {
      Customers.insert(it, std::move(visitor));
      return;
    }
  }
  Customers.push_back(std::move(visitor));
}

float OVParkCheckPoint::GetLastCustomerTime() const {
  if (Customers.empty()) return 0.0f;
  return Customers.back()->CurTime - static_cast<float>(QueueSpacing);
}

}  // namespace Orvane
