/*
 * Steps the engine by a fixed frame length until the tighter limit is reached or a quit is
 * requested.
 */
#include "engine/runtime/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/runtime/Engine.h"

namespace engine {

std::int64_t HeadlessDriver::Run(std::optional<std::int64_t> frames,
                                 std::optional<double> seconds) {
  std::optional<std::int64_t> limit = frames;
  if (seconds) {
    // Whole frames covering the requested game time; rounding guards against 59.9999 frames.
    const auto bySeconds =
        static_cast<std::int64_t>(std::llround(std::ceil(*seconds / dt_ - 1e-6)));
    limit = limit ? std::min(*limit, bySeconds) : bySeconds;
  }
  std::int64_t run = 0;
  const auto start = std::chrono::steady_clock::now();
  while ((!limit || run < *limit) && !engine_.QuitRequested()) {
    engine_.RunFrame(dt_);
    ++run;
    // Deadlines count from the start, not from the previous frame, so sleep errors do not add up.
    if (paced_)
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(static_cast<double>(run) * dt_)));
  }
  return run;
}

}  // namespace engine
