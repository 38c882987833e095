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

}  // namespace
