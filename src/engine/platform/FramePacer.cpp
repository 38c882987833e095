/*
 * Derives a frame period from the mode and computes waits from a running due time, so small delays
 * do not add up.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine::platform {

double FramePacer::PeriodFor(const Mode& mode) {
  if (mode.targetFrameRate > 0) return 1.0 / mode.targetFrameRate;
  if (!mode.drawing) return 1.0 / kIdleRate;
  if (!mode.vsync) return 1.0 / kFallbackRate;
  if (mode.refreshRate > 0.0) return 1.0 / (mode.refreshRate * kRefreshMargin);
  return 0.0;
}

void FramePacer::SetMode(const Mode& mode) {
  if (mode == mode_ && next_) return;
  mode_ = mode;
  period_ = PeriodFor(mode);
  next_.reset();
}

double FramePacer::WaitAfterFrame(double now) {
  if (period_ <= 0.0) return 0.0;
  if (!next_) next_ = now;
  *next_ += period_;
  // With period 0.02, a due time of 1.02 at now 1.05 is too late, so it becomes 1.05 and the wait
  // is 0.
  if (*next_ < now - period_) *next_ = now;
  return std::max(0.0, *next_ - now);
}

}  // namespace engine::platform
