#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

// Who a routine belongs to: while the token lives and `active` (when given) says yes, the
// routine runs; otherwise it ends.
struct RoutineOwner {
  std::weak_ptr<const void> token;
  bool tracked = false;
  std::function<bool()> active;  // empty: always active
};

// Runs routines and delayed calls.
class RoutineScheduler {
 public:
  using Owner = RoutineOwner;

  // Runs the routine at once up to its first wait, then keeps it for resumption.
  RoutineHandle Start(Routine routine, Owner owner = {});
  void Stop(RoutineHandle handle);
  // Stops every routine whose owner token is `token`.
  void StopOwnedBy(const std::weak_ptr<const void>& token);
  // Calls fn after `seconds` (game time, or real time when `realtime`).
  RoutineHandle Delay(float seconds, std::function<void()> fn, Owner owner = {},
                      bool realtime = false);

  // Resumes the routines whose wait is over; `endOfFrame` selects the routines waiting for
  // the end of the frame.
  void Advance(float deltaTime, float unscaledDeltaTime, bool endOfFrame);
  std::size_t Count() const;
  void Clear();

 private:
  struct Entry {
    RoutineHandle id = 0;
    Routine routine;
    Owner owner;
    float remaining = 0.0f;        // for the second-based waits
    std::int64_t armedFrame = -1;  // frame in which the current wait began
    std::uint64_t armedPass = 0;   // pass in which the current wait began
    bool stopped = false;
  };
  bool OwnerOk(const Entry& e) const;
  void Arm(Entry& e);

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineHandle next_ = 0;
  std::uint64_t pass_ = 0;
  int depth_ = 0;
};

}  // namespace engine
