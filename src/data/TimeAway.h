#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "data/BaseData.h"

namespace Orvane {

class UserData;

// The latest wall-clock moment the game has seen running, in seconds since 1970. It only
// moves forward: while the clock stands behind it, it moves on by the running time measured
// on the steady clock, so a clock set back and later restored never yields the same span of
// time away twice.
class ClockData : public Record<ClockData> {
 public:
  int ID = 0;
  std::int64_t LatestSeen = 0;

  HL_RECORD(ClockData, HL_KEY(ID), HL_MEMBER(LatestSeen))

  // Steady-clock moment of the last stamp in this process (not saved).
  std::optional<std::chrono::steady_clock::time_point> lastStamp;
};

// Measures the time away from the game and stamps the moments it is seen running.
class TimeAway {
 public:
  using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
  // Replaces the steady clock (tests); an empty clock restores the system's.
  static void SetSteadyClock(SteadyClock clock);

  // Whole seconds from the latest moment the game was seen (the later of the user record's
  // logout stamp and the kept latest time) to now; negative when the clock stands behind it.
  static std::int64_t Measure(const UserData& user);
  // The game runs now: moves the latest time seen on and writes it.
  static void Stamp();
};

}  // namespace Orvane
