#include "economy/Transporter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Orvane {

namespace {
// How long a visitor who has left the game takes to walk out, for the scene.
constexpr float kExitWalkTime = 20000.0f;
// Buckets of trips on the table at first; more when a trip would reach beyond them.
constexpr std::size_t kFirstBuckets = 256;
}  // namespace

Transporter::Transporter(int moveTime) : MoveTime(moveTime) {}

void Transporter::EnterCustomer(const CustomerPtr& visitor) {
  const int a = static_cast<int>(static_cast<float>(MoveTime) * 0.2f);
  const int r = engine::Random::Range(-a, a);
  visitor->SetCustomer(0.0f, static_cast<float>(MoveTime + r));
  OnCustomerStartMove.Invoke(visitor);
  customers.push_back(visitor);
  if (!unwatched_) return;
  Trip trip;
  // A trip started by an arrival handler is walked in the update that is running, as the walk
  // reaches the end of the list.
  trip.start = updating_ ? updates_ - 1 : updates_;
  const long long updates = visitor->OnTick.Empty() ? UpdatesToReach(visitor->MaxTime) : -1;
  if (updates > 0) {
    trip.onTable = true;
    trip.arrival = trip.start + updates;
    Due(trip, visitor);
  } else {
    ++offTable_;
  }
  trips_.push_back(trip);
}

long long Transporter::UpdatesToReach(float maxTime) {
  if (step_ <= 0.0f) return -1;
  // The same sums, in the same order, as OVCustomer::UpdateTick makes them (floating point is
  // not contracted in this build).
  if (table_.empty()) table_.push_back(0.0f);
  while (table_.back() < maxTime) {
    const float next = table_.back() + step_;
    // A step too small to move a time this large never gets there.
    if (next == table_.back()) return -1;
    table_.push_back(next);
  }
  // The first k with table_[k] >= maxTime: near maxTime / step_, rounding aside.
  const double guess = std::ceil(static_cast<double>(maxTime) / static_cast<double>(step_));
  auto k = static_cast<std::size_t>(std::clamp(guess, 1.0, static_cast<double>(table_.size() - 1)));
  while (k > 1 && table_[k - 1] >= maxTime) --k;
  while (table_[k] < maxTime) ++k;
  return static_cast<long long>(k);
}

void Transporter::Due(const Trip& trip, const CustomerPtr& visitor) {
  // Buckets by update, modulo their count: enough for the longest trip ahead.
  std::size_t size = due_.size();
  while (static_cast<long long>(size) <= trip.arrival - updates_ + 1) {
    size = size == 0 ? kFirstBuckets : 2 * size;
  }
  if (size != due_.size()) {
    std::vector<std::vector<DueTrip>> grown(size);
    for (auto& bucket : due_) {
      for (DueTrip& d : bucket) {
        grown[static_cast<std::size_t>(d.arrival) & (size - 1)].push_back(std::move(d));
      }
    }
    // Within a bucket the trips stay in order of departure: each bucket held one update's.
    due_ = std::move(grown);
  }
  due_[static_cast<std::size_t>(trip.arrival) & (size - 1)].push_back(
      {trip.start, trip.arrival, visitor});
}

void Transporter::SetUnwatched(bool unwatched) {
  if (unwatched == unwatched_) return;
  if (!unwatched) LeaveTable();
  unwatched_ = unwatched;
  trips_.clear();
  for (auto& bucket : due_) bucket.clear();
  offTable_ = 0;
  if (!unwatched_) return;
  // Those under way now go on tick by tick.
  for (std::size_t i = 0; i < customers.size(); ++i) {
    trips_.push_back({updates_, 0, false});
    ++offTable_;
  }
}

void Transporter::LeaveTable() {
  for (std::size_t i = 0; i < trips_.size(); ++i) {
    Trip& trip = trips_[i];
    if (!trip.onTable) continue;
    OVCustomer& c = *customers[i];
    if (updates_ > trip.start) {
      c.CurTime = table_[static_cast<std::size_t>(updates_ - trip.start)];
      c.speedMul = mul_;
    }
    trip.onTable = false;
    ++offTable_;
  }
  for (auto& bucket : due_) bucket.clear();
}

void Transporter::Announce(const CustomerPtr& visitor) {
  if (!OnCustomerIsFinish.Empty()) {
    OnCustomerIsFinish.Invoke(visitor);
  } else {
    visitor->SetCustomer(0.0f, kExitWalkTime);
    OnKillCustomer.Invoke(visitor);
  }
}

void Transporter::UpdateTick(float totalTick) {
  // Arrivals are announced in departure order as the walk meets them and all leave the list
  // together once the walk is over, so handlers see the list whole. A handler may start new
  // trips here: they are walked too.
  arrivals_.clear();
  if (!unwatched_) {
    WalkAll(totalTick);
    RemoveArrived();
    return;
  }
  const float step = OVCustomer::kTickUnits * totalTick;
  if (step != step_ || totalTick != mul_) {
    LeaveTable();
    step_ = step;
    mul_ = totalTick;
    table_.clear();
  }
  ++updates_;
  updating_ = true;
  if (offTable_ > 0) {
    WalkAll(totalTick);
  } else {
    WalkArrivals();
  }
  updating_ = false;
  if (!due_.empty()) due_[static_cast<std::size_t>(updates_) & (due_.size() - 1)].clear();
  RemoveArrived();
}

void Transporter::WalkAll(float totalTick) {
  for (std::size_t i = 0; i < customers.size(); ++i) {
    OVCustomer& c = *customers[i];
    if (unwatched_ && trips_[i].onTable) {
      if (trips_[i].arrival != updates_) continue;
      c.CurTime = table_[static_cast<std::size_t>(updates_ - trips_[i].start)];
      c.speedMul = mul_;
    } else {
      c.UpdateTick(totalTick);
    }
    if (!c.IsFinish()) continue;
    arrivals_.push_back(i);
    // A copy: a handler may start trips and so move the list.
    const CustomerPtr visitor = customers[i];
    Announce(visitor);
  }
}

void Transporter::WalkArrivals() {
  if (due_.empty()) return;
  const std::size_t bucket = static_cast<std::size_t>(updates_) & (due_.size() - 1);
  std::size_t arrived = 0;
  // By index, and the bucket found again each time: an arrival handler may start a trip that
  // arrives in this same update, or one far enough ahead to grow the buckets.
  for (std::size_t n = 0; n < due_[bucket].size(); ++n) {
    // Taken out: the bucket is done with it, and a handler may grow the buckets.
    const CustomerPtr visitor = std::move(due_[bucket][n].visitor);
    visitor->CurTime = table_[static_cast<std::size_t>(updates_ - due_[bucket][n].start)];
    visitor->speedMul = mul_;
    ++arrived;
    Announce(visitor);
  }
  // The arrivals lie near the front: the earliest trips end first.
  for (std::size_t i = 0; arrivals_.size() < arrived && i < trips_.size(); ++i) {
    if (trips_[i].onTable && trips_[i].arrival == updates_) arrivals_.push_back(i);
  }
}

void Transporter::RemoveArrived() {
  if (arrivals_.empty()) return;
  // Those before the last arrival close up towards it; the front then holds only arrivals.
  auto next = static_cast<std::ptrdiff_t>(arrivals_.size()) - 1;
  std::size_t write = arrivals_.back();
  for (std::size_t i = arrivals_.back() + 1; i-- > 0;) {
    if (next >= 0 && arrivals_[static_cast<std::size_t>(next)] == i) {
      if (unwatched_ && !trips_[i].onTable) --offTable_;
      --next;
      continue;
    }
    if (unwatched_) trips_[write] = trips_[i];
    customers[write] = std::move(customers[i]);
    --write;
  }
  for (std::size_t n = 0; n < arrivals_.size(); ++n) {
    customers.pop_front();
    if (unwatched_) trips_.pop_front();
  }
}

engine::Connection Transporter::RegistCustomerFinish(
    std::function<void(const CustomerPtr&)> handler) {
  return OnCustomerIsFinish.Add(std::move(handler));
}

}  // namespace Orvane
