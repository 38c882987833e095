/*
 * Pins down how a Delegate keeps its subscribers and how a Connection ends a subscription.
 * Handlers append to a log or raise a counter, so each test reads off who was called and in what
 * order. A subscription ends through Remove, through its Connection being disconnected, destroyed
 * or assigned over, or through the death of the Trackable object it calls. The later tests change
 * the list while it is being invoked, where Invoke and InvokeSnapshot differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"

namespace {

using engine::Connection;
using engine::Connections;
using engine::Delegate;

// Deriving from Trackable is what lets a delegate notice that the object is gone. The type stays
// an aggregate, so the leading {} in its initialisers stands for the base.
struct Listener : engine::Trackable {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnA(int v) { log->push_back(tag + "A" + std::to_string(v)); }
  void OnB(int v) { log->push_back(tag + "B" + std::to_string(v)); }
};

TEST(DelegateTest, KeepsOrderAllowsDuplicatesAndRemovesByIdentity) {
  std::vector<std::string> log;
  Listener x{{}, &log, "x"};
  Listener y{{}, &log, "y"};
  Delegate<void(int)> d;
  Connections kept;
  // The returned connection must be kept, since dropping it would end the subscription at once.
  kept += d.Add(&x, &Listener::OnA);
  kept += d.Add(&y, &Listener::OnA);
  kept += d.Add(&x, &Listener::OnA);
  kept += d.Add(&x, &Listener::OnB);
  d.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"xA1", "yA1", "xA1", "xB1"}));

  // Same object, other method: not a match. Same pair: the latest one goes.
  log.clear();
  EXPECT_TRUE(d.Remove(&x, &Listener::OnA));
  EXPECT_TRUE(d.Remove(&y, &Listener::OnA));
  EXPECT_FALSE(d.Remove(&y, &Listener::OnA));
  d.Invoke(2);
  // One of x's two OnA entries is left and still comes before OnB.
  EXPECT_EQ(log, (std::vector<std::string>{"xA2", "xB2"}));
  EXPECT_EQ(d.Count(), 2u);
  // Removing through the delegate also shows in the connection list: four were added and two are
  // still live.
  EXPECT_EQ(kept.Count(), 2u);
}

TEST(DelegateTest, AConnectionEndsItsSubscriptionOnceWhenDestroyedOrDisconnected) {
  std::vector<int> seen;
  Delegate<void(int)> d;
  Connection a = d.Add([&](int v) { seen.push_back(v); });
  Connection b = d.Add([&](int v) { seen.push_back(v * 10); });
  {
    Connection c = d.Add([&](int v) { seen.push_back(v * 100); });
    EXPECT_TRUE(c.Connected());
  }
  EXPECT_TRUE(a.Connected());
  a.Disconnect();
  // A second Disconnect does nothing and must not touch b's subscription.
  a.Disconnect();
  EXPECT_FALSE(a.Connected());
  d.Invoke(3);
  // c ended with its block and a was disconnected, so only b runs: 3 * 10 = 30.
  EXPECT_EQ(seen, (std::vector<int>{30}));
  EXPECT_EQ(d.Count(), 1u);
}

TEST(DelegateTest, AMovedConnectionKeepsTheSubscriptionAndAssigningOverOneEndsIt) {
  std::vector<std::string> seen;
  Delegate<void()> d;
  Connection first = d.Add([&] { seen.push_back("first"); });
  Connection moved = std::move(first);
  first.Disconnect();  // a moved-from connection holds nothing
  EXPECT_FALSE(first.Connected());
  EXPECT_TRUE(moved.Connected());
  d.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));

  seen.clear();
  // The new subscription replaces the one held here, which ends; otherwise "first" would be logged
  // again.
  moved = d.Add([&] { seen.push_back("second"); });
  d.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"second"}));
}

// Subscriptions that end between invocations are dropped as new ones come; the others keep
// their order.
TEST(DelegateTest, SubscriptionsThatComeAndGoBetweenInvocationsKeepTheOthersInOrder) {
  std::vector<int> seen;
  Delegate<void()> d;
  std::vector<Connection> kept;
  for (int i = 0; i < 40; ++i) {
    Connection c = d.Add([&seen, i] { seen.push_back(i); });
    // Connections not moved out end with this pass of the loop, so 0, 3, 6 up to 39 remain, 14 of
    // 40.
    if (i % 3 == 0) kept.push_back(std::move(c));
  }
  d.Invoke();
  std::vector<int> expected;
  for (int i = 0; i < 40; i += 3) expected.push_back(i);
  EXPECT_EQ(seen, expected);
}

TEST(DelegateTest, NeverCallsASubscriberThatIsGone) {
  std::vector<std::string> log;
  Delegate<void(int)> d;
  Connection stillHeld;
  {
    Listener gone{{}, &log, "g"};
    // The connection outlives the listener, so only the listener's destruction can end this
    // subscription.
    stillHeld = d.Add(&gone, &Listener::OnA);
    EXPECT_EQ(d.Count(), 1u);
  }
  d.Invoke(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(d.Empty());
}

TEST(DelegateTest, DisconnectingDuringAnInvocationStopsTheHandlerAtOnce) {
  std::vector<std::string> log;
  Delegate<void()> d;
  // Declared before the handlers because the first one captures all three by reference; they are
  // filled in before Invoke runs.
  Connection first;
  Connection second;
  Connection added;
  first = d.Add([&] {
    log.push_back("first");
    // second has not had its turn yet, so ending it here keeps it out of this same invocation.
    second.Disconnect();
    first.Disconnect();  // a handler may end itself while it runs
    added = d.Add([&] { log.push_back("added"); });
  });
  second = d.Add([&] { log.push_back("second"); });
  d.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  d.Invoke();
  // A handler added during an invocation is first called by the next one.
  EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(DelegateTest, ConnectionsMayOutliveTheirDelegate) {
  int calls = 0;
  Connection single;
  Connections several;
  {
    Delegate<void()> d;
    single = d.Add([&] { ++calls; });
    several += d.Add([&] { ++calls; });
    Delegate<void()> moved = std::move(d);  // subscriptions travel with the list
    moved.Invoke();
    EXPECT_TRUE(single.Connected());
  }
  // Both handlers ran once through the moved delegate, which shows that neither was lost in the
  // move.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(single.Connected());
  // The delegate is already destroyed, so disconnecting has to work without reaching for it.
  single.Disconnect();
  several.Disconnect();
  EXPECT_EQ(several.Count(), 0u);
}

TEST(DelegateTest, AConnectionListEndsAllItsSubscriptionsTogether) {
  int calls = 0;
  Delegate<void()> a;
  Delegate<void(int)> b;
  {
    Connections list;
    list += a.Add([&] { ++calls; });
    list += b.Add([&](int) { ++calls; });
    a.Invoke();
    b.Invoke(1);
    EXPECT_EQ(list.Count(), 2u);
  }
  a.Invoke();
  b.Invoke(2);
  // Both calls came from inside the block; the list's destruction ended subscriptions of two
  // different signatures.
  EXPECT_EQ(calls, 2);

  // A list that keeps subscribing to short-lived delegates still ends the live ones.
  Connections churn;
  for (int i = 0; i < 100; ++i) {
    Delegate<void()> brief;
    // brief dies at the end of each pass, leaving the list with a connection to nothing.
    churn += brief.Add([] {});
  }
  churn += a.Add([&] { ++calls; });
  // The 100 dead connections do not count; only the one to a does.
  EXPECT_EQ(churn.Count(), 1u);
  churn.Disconnect();
  a.Invoke();
  EXPECT_EQ(calls, 2);
}

// InvokeSnapshot fixes the set of handlers at the start. Disconnecting second therefore no longer
// stops it, unlike with Invoke, and the handler added on the way waits for a later call. A
// destroyed Trackable is the exception and is skipped.
TEST(DelegateTest, ASnapshotInvocationCallsWhoWasThereWhenItStarted) {
  std::vector<std::string> log;
  auto gone = std::make_unique<Listener>();
  gone->log = &log;
  gone->tag = "gone";
  Delegate<void(int)> d;
  Connection second;
  Connection added;
  Connection first = d.Add([&](int) {
    log.push_back("first");
    second.Disconnect();
    added = d.Add([&](int) { log.push_back("added"); });
    // Destroys the object behind the third subscription while the invocation is still under way.
    gone.reset();
  });
  second = d.Add([&](int) { log.push_back("second"); });
  Connection third = d.Add(gone.get(), &Listener::OnA);
  d.InvokeSnapshot(1);
  // The removed handler still runs; the destroyed object is not called.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
