/*
 * Moves a line of visitors and hands over the one at its front. A tick gives the visitor at index
 * k a place k spacings short of PassTime, and CheckQueue tells when the head may be taken with
 * GetFinishCustomer. In unwatched mode a count of settled visitors at the front lets the tick
 * start behind them, so whatever disturbs the front has to lower that count.
 */
#include "economy/OVParkCheckPoint.h"

#include <algorithm>

namespace Orvane {

OVParkCheckPoint::OVParkCheckPoint(int passTime, int queueSpacing, int maxVolume, int preFill)
    : PassTime(passTime), QueueSpacing(queueSpacing), MaxVolume(maxVolume) {
  for (int i = 0; i < preFill; ++i) {
    AddCustomer(std::make_shared<OVCustomer>(0.0f, static_cast<float>(passTime)));
  }
}

void OVParkCheckPoint::UpdateTick(float speedMul) {
  const float maxTime = static_cast<float>(PassTime);
  std::size_t k = 0;
  if (unwatched_) {
    // The count holds for one set of line values. A change in any of them moves the places or the
    // pace, and a count above the queue's size means Customers shrank by another route, so the
    // scan starts again from the head.
    if (PassTime != standingPass_ || QueueSpacing != standingSpacing_ || speedMul != standingMul_ ||
        standing_ > Customers.size()) {
      standing_ = 0;
      standingPass_ = PassTime;
      standingSpacing_ = QueueSpacing;
      standingMul_ = speedMul;
    }
    k = standing_;
  }
  // With PassTime 3000 and QueueSpacing 500 the places are 3000, 2500, 2000 and so on. k starts at
  // the skipped count, so those behind still get the place of their true index.
  for (auto it = Customers.begin() + static_cast<std::ptrdiff_t>(k); it != Customers.end();
       ++it, ++k) {
    (*it)->UpdateTick(static_cast<float>(PassTime - static_cast<int>(k) * QueueSpacing), maxTime,
                      speedMul);
  }
  if (!unwatched_) return;
  // Stops at the first visitor still walking, which keeps the counted ones an unbroken run from
  // the head.
  while (standing_ < Customers.size() &&
         Standing(*Customers[standing_],
                  static_cast<float>(PassTime - static_cast<int>(standing_) * QueueSpacing),
                  speedMul)) {
    ++standing_;
  }
}

bool OVParkCheckPoint::Standing(const OVCustomer& c, float place, float mul) const {
  // Advancing such a visitor sets the same place and factor and clamps it where it stands.
  return c.CurTime == place && c.PosTime == place && c.MaxTime == static_cast<float>(PassTime) &&
         c.speedMul == mul && mul >= 0.0f && c.OnTick.Empty();
}

bool OVParkCheckPoint::CheckQueue() const {
  return !Customers.empty() && Customers.front()->CurTime >= static_cast<float>(PassTime);
}

// Returns null for an empty line but does not test whether the head has arrived; CheckQueue
// answers that.
CustomerPtr OVParkCheckPoint::GetFinishCustomer() {
  if (Customers.empty()) return nullptr;
  // Everyone behind the head has a new place to walk to.
  standing_ = 0;
  CustomerPtr head = Customers.front();
  head->FinishStep();
  Customers.pop_front();
  return head;
}

void OVParkCheckPoint::AddCustomer(CustomerPtr visitor) { Customers.push_back(std::move(visitor)); }

void OVParkCheckPoint::InsertCustomer(CustomerPtr visitor) {
  for (auto it = Customers.begin(); it != Customers.end(); ++it) {
    if ((*it)->CurTime < visitor->CurTime) {
      // Visitors from the insertion point on shift back one place, so just those ahead of it stay
      // counted: inserting at index 1 with 3 standing leaves 1. The index is taken first because
      // insert invalidates the iterator.
      standing_ = std::min(standing_, static_cast<std::size_t>(it - Customers.begin()));
      Customers.insert(it, std::move(visitor));
      return;
    }
  }
  Customers.push_back(std::move(visitor));
}

// One spacing behind the last visitor's progress, and not clamped: progress 100 with spacing 300
// gives -200.
float OVParkCheckPoint::GetLastCustomerTime() const {
  if (Customers.empty()) return 0.0f;
  return Customers.back()->CurTime - static_cast<float>(QueueSpacing);
}

}  // namespace Orvane
