#include "data/TimeAway.h"

#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "data/UserData.h"

namespace {

using Orvane::GameData;
using Orvane::RuntimeConfig;
using Orvane::TimeAway;
using Orvane::UserData;
using namespace std::chrono_literals;

constexpr std::int64_t kDay = 86400;

// Runs the game as separate processes on a wall clock and a steady clock the test moves: the
// wall clock can be set anywhere, the steady one only runs.
class TimeAwayTest : public data_testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    Orvane::Utils::SetWallClock([this] { return wall_; });
    TimeAway::SetSteadyClock([this] { return steady_; });
  }
  void TearDown() override {
    TimeAway::SetSteadyClock({});
    RecordTest::TearDown();
  }

  // Starts the game with the wall clock set `offset` seconds from the start of the first run,
  // returns the time away it measured, plays `seconds` (stamping every 5 s as the game does)
  // and quits.
  std::int64_t Session(std::int64_t offset, int seconds) {
    Restart();
    wall_ = kStart + std::chrono::seconds(offset);
    UserData& user = GameData::Instance().MainUserData();
    const std::int64_t away = RuntimeConfig::OfflineCoin_LogoutTime;
    for (int played = 0; played < seconds; played += 5) {
      wall_ += 5s;
      steady_ += 5s;
      user.Logout(Orvane::Utils::GetSystemTime());
    }
    return away;
  }

  // Time passes with the game closed.
  void Away(int seconds) { steady_ += std::chrono::seconds(seconds); }

  static constexpr auto kStart =
      std::chrono::system_clock::time_point(std::chrono::seconds(1782900000));
  std::chrono::system_clock::time_point wall_ = kStart;
  std::chrono::steady_clock::time_point steady_{};
};

TEST_F(TimeAwayTest, ClockChangesBetweenRunsCreditEachSpanOnce) {
  struct Case {
    const char* name;
    std::int64_t secondStart;  // wall clock at the second run, from the first run's start
    std::int64_t secondAway;
    std::int64_t thirdStart;  // and at the third
    std::int64_t thirdAway;
  };
  // The first run plays 60 s; the second one plays 60 s too.
  const Case cases[] = {
      {"on time", 660, 600, 1320, 600},
      {"a day forward", 60 + kDay, kDay, 60 + kDay + 660, 600},
      {"ten years forward", 60 + 3650 * kDay, 3650 * kDay, 60 + 3650 * kDay + 60, 0},
      {"a day back", 60 - kDay, -kDay, 60 - kDay + 660, -kDay + 600},
      // Back a day for the second run, restored for the third: only the real time away counts,
      // the day is not credited again.
      {"a day back, then restored", 60 - kDay, -kDay, 300, 180},
  };
  for (const Case& c : cases) {
    store->DeleteAll();
    EXPECT_EQ(Session(0, 60), 0) << c.name;
    EXPECT_EQ(Session(c.secondStart, 60), c.secondAway) << c.name;
    EXPECT_EQ(Session(c.thirdStart, 0), c.thirdAway) << c.name;
  }
}

TEST_F(TimeAwayTest, ASaveFromBeforeTheLatestTimeWasKeptMeasuresFromItsLogoutStamp) {
  store->Set("UserData0", R"({"ID":0,"LogOutTime":"2026-07-01 12:00:00"})");
  SetNow("2026-07-01 12:10:00");
  GameData::Instance().MainUserData();
  EXPECT_EQ(RuntimeConfig::OfflineCoin_LogoutTime, 600);
  EXPECT_TRUE(store->Has("ClockData0"));
}

}  // namespace
