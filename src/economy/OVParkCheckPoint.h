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

  // For an economy that no view follows (the auto-player): visitors standing at their places
  // at the front of the line, without tick listeners, are not advanced, since advancing them
  // changes nothing. A listener added to one of them later would miss those ticks.
  void SetUnwatched(bool unwatched) {
    unwatched_ = unwatched;
    standing_ = 0;
  }

 private:
  bool Standing(const OVCustomer& c, float place, float mul) const;

  bool unwatched_ = false;
  // While unwatched: how many visitors at the front stand at their places for the line's
  // PassTime, QueueSpacing and speed factor below.
  std::size_t standing_ = 0;
  int standingPass_ = 0;
  int standingSpacing_ = 0;
  float standingMul_ = 0.0f;
};

}  // namespace Orvane
