#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/OVParkCheckPoint.h"
#include "economy/Transporter.h"
#include "engine/core/Random.h"

namespace {

using Orvane::CustomerPtr;
using Orvane::OVCustomer;
using Orvane::OVParkCheckPoint;
using Orvane::Transporter;

CustomerPtr At(float cur, float max = 8000.0f) { return std::make_shared<OVCustomer>(cur, max); }

std::vector<float> Progress(const OVParkCheckPoint& q) {
  std::vector<float> out;
  for (const auto& c : q.Customers) out.push_back(c->CurTime);
  return out;
}

TEST(OVParkCheckPoint, VisitorsBunchOneSpacingApartAndCloseUp) {
  OVParkCheckPoint q(8000, 250, 16);
  for (int i = 0; i < 3; ++i) q.AddCustomer(At(0));
  for (int t = 0; t < 100; ++t) q.UpdateTick(1.0f);
  EXPECT_EQ(Progress(q), (std::vector<float>{8000, 7750, 7500}));
  EXPECT_TRUE(q.CheckQueue());

  int finished = 0;
  q.Customers.front()->OnFinishStep = [&] { ++finished; };
  CustomerPtr head = q.GetFinishCustomer();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(head->CurTime, 0.0f);
  for (int t = 0; t < 5; ++t) q.UpdateTick(1.0f);
  EXPECT_EQ(Progress(q), (std::vector<float>{8000, 7750}));
}

TEST(OVParkCheckPoint, OrderedInsertGoesBehindEqualProgress) {
  struct Case {
    std::vector<float> line;
    float inserted;
    std::size_t expectedIndex;
  };
  const std::vector<Case> cases{
      {{8000, 7000, 6000}, 7000, 2},
      {{8000, 7000, 6000}, 9000, 0},
      {{8000, 7000, 6000}, 100, 3},
      {{}, 500, 0},
  };
  for (const Case& c : cases) {
    OVParkCheckPoint q(8000, 250, 16);
    for (float p : c.line) q.AddCustomer(At(p));
    CustomerPtr visitor = At(c.inserted);
    q.InsertCustomer(visitor);
    ASSERT_EQ(q.Customers.size(), c.line.size() + 1);
    EXPECT_EQ(q.Customers[c.expectedIndex], visitor) << "inserting " << c.inserted;
  }
}

TEST(OVParkCheckPoint, ShorterPassTimeRescalesProgress) {
  OVParkCheckPoint q(8000, 0, 16);
  q.AddCustomer(At(4000));
  q.AddCustomer(At(2000));
  q.PassTime = 4000;
  q.UpdateTick(0.0f);
  EXPECT_EQ(Progress(q), (std::vector<float>{2000, 1000}));
  EXPECT_EQ(q.Customers.front()->MaxTime, 4000.0f);
}

TEST(OVParkCheckPoint, LastCustomerTimeAndVolume) {
  OVParkCheckPoint q(8000, 250, 3);
  EXPECT_EQ(q.GetLastCustomerTime(), 0.0f);
  q.AddCustomer(At(5000));
  EXPECT_EQ(q.GetLastCustomerTime(), 4750.0f);
  EXPECT_EQ(q.CountToFull(), 2);
}

TEST(Transporter, TwoArrivalsInOneTickComeInDepartureOrder) {
  engine::Connections kept;
  engine::Random::Seed(3);
  Transporter t(15000);
  std::vector<CustomerPtr> arrived;
  kept += t.RegistCustomerFinish([&](const CustomerPtr& c) { arrived.push_back(c); });
  CustomerPtr a = At(0), b = At(0);
  t.EnterCustomer(a);
  t.EnterCustomer(b);
  a->SetCustomer(0, 100);
  b->SetCustomer(0, 50);
  t.UpdateTick(1.0f);
  EXPECT_EQ(arrived, (std::vector<CustomerPtr>{a, b}));
  EXPECT_TRUE(t.customers.empty());
}

TEST(Transporter, WithoutArrivalHandlerVisitorsLeave) {
  engine::Connections kept;
  Transporter t(15000);
  std::vector<CustomerPtr> left;
  kept += t.OnKillCustomer.Add([&](const CustomerPtr& c) { left.push_back(c); });
  CustomerPtr a = At(0);
  t.EnterCustomer(a);
  a->SetCustomer(0, 100);
  t.UpdateTick(1.0f);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(a->MaxTime, 20000.0f);
  EXPECT_EQ(a->CurTime, 0.0f);
}

TEST(Transporter, TripsLastBetween12000And17999Units) {
  engine::Connections kept;
  engine::Random::Seed(11);
  Transporter t(15000);
  int started = 0;
  kept += t.OnCustomerStartMove.Add([&](const CustomerPtr&) { ++started; });
  float lo = 1e9f, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    CustomerPtr c = At(0);
    t.EnterCustomer(c);
    lo = std::min(lo, c->MaxTime);
    hi = std::max(hi, c->MaxTime);
  }
  EXPECT_EQ(started, 5000);
  EXPECT_GE(lo, 12000.0f);
  EXPECT_LE(hi, 17999.0f);
  EXPECT_LT(lo, 12100.0f);
  EXPECT_GT(hi, 17900.0f);
}

// The scene hands a visitor from one mover to the next (the queue walker to the tower's curve
// mover): the new one binds first, then the old one lets go of its own binding only.
TEST(OVCustomer, AMoverLettingGoKeepsTheNextMoversTick) {
  struct Mover {
    std::string name;
    std::vector<std::string>* log;
    engine::Connection tick;
    void Follow(Orvane::OVCustomer& c) {
      tick = c.OnTick.Add([this] { log->push_back(name); });
    }
    void Reset() { tick.Disconnect(); }
  };
  std::vector<std::string> log;
  Orvane::OVCustomer visitor(0, 8000);
  Mover walker{"walker", &log, {}};
  walker.Follow(visitor);
  visitor.UpdateTick(8000, 8000, 1.0f);
  {
    Mover curve{"curve", &log, {}};
    curve.Follow(visitor);
    walker.Reset();
    visitor.UpdateTick(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"walker", "curve"}));
  }
  // A mover that is gone is not called either.
  visitor.UpdateTick(1.0f);
  EXPECT_EQ(log.size(), 2u);
}

// What an unwatched transporter spares must not show in what it decides: fed the same trips at
// the same ticks through changes of the speed factor, it announces the same arrivals in the same
// ticks, order and timers as one that advances every visitor; a visitor that has a tick listener
// is still advanced, and told, every tick.
TEST(Transporter, UnwatchedTripsArriveAsAdvancedOnes) {
  struct Run {
    std::vector<std::string> arrivals;
    int listenerTicks = 0;
  };
  auto run = [](bool unwatched) {
    engine::Random::Seed(21);
    Run out;
    Transporter t(15000);
    t.SetUnwatched(unwatched);
    engine::Connections kept;
    std::vector<CustomerPtr> made;
    int tick = 0;
    kept += t.OnKillCustomer.Add([&](const CustomerPtr& c) {
      const auto id = std::find(made.begin(), made.end(), c) - made.begin();
      out.arrivals.push_back(std::to_string(tick) + ":" + std::to_string(id) + ":" +
                             std::to_string(c->speedMul));
    });
    for (tick = 0; tick < 900; ++tick) {
      if (tick % 3 == 0) {
        made.push_back(At(0));
        if (made.size() == 7) kept += made.back()->OnTick.Add([&] { ++out.listenerTicks; });
        t.EnterCustomer(made.back());
      }
      const float factor = tick % 250 < 200 ? 1.1f : (tick % 50 < 25 ? 1.6f : 1.5f);
      t.UpdateTick(factor);
    }
    return out;
  };
  const Run advanced = run(false);
  const Run unwatched = run(true);
  EXPECT_GT(advanced.arrivals.size(), 200u);
  EXPECT_EQ(advanced.arrivals, unwatched.arrivals);
  EXPECT_GT(advanced.listenerTicks, 100);
  EXPECT_EQ(advanced.listenerTicks, unwatched.listenerTicks);
}

// An unwatched line leaves standing visitors be, which changes none of their timers, whatever
// the line does: heads leave, visitors join and land in the middle, the factor changes.
TEST(OVParkCheckPoint, AnUnwatchedLineKeepsTheSameTimers) {
  OVParkCheckPoint watched(8000, 250, 40);
  OVParkCheckPoint unwatched(8000, 250, 40);
  unwatched.SetUnwatched(true);
  for (int tick = 0; tick < 600; ++tick) {
    for (OVParkCheckPoint* q : {&watched, &unwatched}) {
      if (tick % 5 == 0 && q->CurVolume() < q->MaxVolume) q->AddCustomer(At(0));
      if (tick % 17 == 0) q->InsertCustomer(At(static_cast<float>(tick % 8) * 900.0f));
      if (tick % 11 == 0 && q->CheckQueue()) q->GetFinishCustomer();
      if (tick == 300) q->PassTime = 6000;
      q->UpdateTick(tick % 90 < 60 ? 1.0f : 1.6f);
    }
    ASSERT_EQ(Progress(watched), Progress(unwatched)) << "tick " << tick;
  }
}

}  // namespace
