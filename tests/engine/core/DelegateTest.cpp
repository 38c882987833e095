#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace {

using engine::Delegate;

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
  d.Add(&x, &Listener::OnA);
  d.Add(&y, &Listener::OnA);
  d.Add(&x, &Listener::OnA);
  d.Add(&x, &Listener::OnB);
  d.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"xA1", "yA1", "xA1", "xB1"}));

  // Same object, other method: not a match. Same pair: the latest one goes.
  log.clear();
  EXPECT_TRUE(d.Remove(&x, &Listener::OnA));
  EXPECT_TRUE(d.Remove(&y, &Listener::OnA));
  EXPECT_FALSE(d.Remove(&y, &Listener::OnA));
  d.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"xA2", "xB2"}));
  EXPECT_EQ(d.Count(), 2u);
}

TEST(DelegateTest, LambdasAreRemovedByToken) {
  std::vector<int> seen;
  Delegate<void(int)> d;
  const auto a = d.Add([&](int v) { seen.push_back(v); });
  d.Add([&](int v) { seen.push_back(v * 10); });
  EXPECT_TRUE(d.Remove(a));
  EXPECT_FALSE(d.Remove(a));
  d.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{30}));
}

TEST(DelegateTest, NeverCallsASubscriberThatIsGone) {
  std::vector<std::string> log;
  Delegate<void(int)> d;
  {
    Listener gone{{}, &log, "g"};
    d.Add(&gone, &Listener::OnA);
    auto owner = std::make_shared<int>(0);
    d.Add([&](int) { log.push_back("owned"); }, owner);
    EXPECT_EQ(d.Count(), 2u);
  }
  d.Invoke(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(d.Empty());
}

TEST(DelegateTest, ChangesDuringAnInvocationApplyFromTheNextOne) {
  std::vector<std::string> log;
  Delegate<void()> d;
  engine::DelegateToken second = 0;
  d.Add([&] {
    log.push_back("first");
    d.Remove(second);
    d.Add([&] { log.push_back("added"); });
  });
  second = d.Add([&] { log.push_back("second"); });
  d.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  d.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
