#pragma once

#include <deque>

#include "economy/OVCustomer.h"

namespace Orvane {

// A walking queue, head first: visitors walk at one speed and bunch up one spacing apart behind
// the head, which stops at PassTime.
class OVParkCheckPoint {
 public:
  OVParkCheckPoint(int passTime, int queueSpacing, int maxVolume, int preFill = 0);

  int PassTime = 0;
  int QueueSpacing = 0;
  int MaxVolume = 0;
  std::deque<CustomerPtr> Customers;

  void UpdateTick(float speedMul);
  // The head has reached the end of the line.
  bool CheckQueue() const;
  CustomerPtr GetFinishCustomer();
  void AddCustomer(CustomerPtr visitor);
  // Before the first visitor with less progress; after all with equal or more.
  void InsertCustomer(CustomerPtr visitor);
  float GetLastCustomerTime() const;
  int CurVolume() const { return static_cast<int>(Customers.size()); }
  int CountToFull() const { return MaxVolume - CurVolume(); }
};

}  // namespace Orvane
