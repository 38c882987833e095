/*
 * Works out how long the game was away and keeps the latest moment it was seen. Measure only reads
 * that moment, while Stamp moves it on and saves it, so a caller needing the time away must
 * measure before stamping. Both take wall time from Utils::Now.
 */
#include "data/TimeAway.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/UserData.h"
#include "data/Utils.h"

namespace Orvane {

namespace {

TimeAway::SteadyClock& Steady() {
  static TimeAway::SteadyClock clock;
  return clock;
}

std::chrono::steady_clock::time_point SteadyNow() {
  return Steady() ? Steady()() : std::chrono::steady_clock::now();
}

std::int64_t WallNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(Utils::Now().time_since_epoch()).count();
}

}  // namespace

void TimeAway::SetSteadyClock(SteadyClock clock) { Steady() = std::move(clock); }

std::int64_t TimeAway::Measure(const UserData& user) {
  std::int64_t latest = GameData::Instance().GetSingle<ClockData>().LatestSeen;
  if (!user.LogOutTime.empty()) {
    if (const std::optional<std::time_t> stamp = Utils::ParseTimeStamp(user.LogOutTime)) {
      latest = std::max<std::int64_t>(latest, *stamp);
    } else {
      engine::Log::Errorf("UserData0: the logout stamp \"{}\" is not a time stamp",
                          user.LogOutTime);
    }
  }
  // Zero means no moment is known yet; subtracting it would count all the time since 1970 as time
  // away.
  return latest == 0 ? 0 : WallNow() - latest;
}

void TimeAway::Stamp() {
  ClockData& clock = GameData::Instance().GetSingle<ClockData>();
  const auto steady = SteadyNow();
  std::int64_t moved = clock.LatestSeen;
  if (clock.lastStamp && steady > *clock.lastStamp)
    moved += std::chrono::duration_cast<std::chrono::seconds>(steady - *clock.lastStamp).count();
  // With LatestSeen 1000, a wall clock at 990 and 5.7 steady seconds gone, the result is 1005;
  // lastStamp moves by 5 s and the remaining 0.7 s counts next time.
  clock.LatestSeen = std::max(WallNow(), moved);
  // Whole seconds are carried over, the rest waits for the next stamp.
  if (clock.lastStamp && steady > *clock.lastStamp) {
    clock.lastStamp = *clock.lastStamp +
                      std::chrono::duration_cast<std::chrono::seconds>(steady - *clock.lastStamp);
  } else {
    clock.lastStamp = steady;
  }
  clock.SaveData();
}

}  // namespace Orvane
