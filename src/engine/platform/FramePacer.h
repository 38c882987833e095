#pragma once

#include <optional>

namespace engine::platform {

// Decides how long the window's loop waits after each frame, so that it never draws faster than
// it needs to. With a target frame rate the loop keeps that rate. Without one the display's
// vertical sync paces the swaps; where there is none the loop is capped at kFallbackRate, and
// where the display's refresh rate is known the cap sits a little above it, in case a driver
// accepts vsync but does not hold swaps back. While nothing is drawn (a minimised window) there
// is nothing to sync to, and the loop runs at kIdleRate. Times are seconds on a steady clock;
// the pacer only computes, the caller sleeps.
class FramePacer {
 public:
  static constexpr double kFallbackRate = 60.0;
  static constexpr double kIdleRate = 30.0;
  // The cap above a known refresh rate, as a factor of it.
  static constexpr double kRefreshMargin = 1.25;

  struct Mode {
    int targetFrameRate = -1;  // <= 0: none
    bool vsync = false;        // the display accepted a swap interval
    double refreshRate = 0.0;  // of the display, 0: unknown
    bool drawing = true;       // false while the window is minimised
    bool operator==(const Mode&) const = default;
  };

  // The seconds between frame starts for a mode; 0: the display alone paces.
  static double PeriodFor(const Mode& mode);

  // Takes the mode in force; a change starts the pacing afresh.
  void SetMode(const Mode& mode);
  const Mode& GetMode() const { return mode_; }
  double Period() const { return period_; }
  // Called once per frame after it was presented, with the time then; returns how long to wait
  // before the next frame begins. Frames keep to the period on average; after falling more than
  // a frame behind the loop starts over instead of hurrying to catch up.
  double WaitAfterFrame(double now);

 private:
  Mode mode_;
  double period_ = 1.0 / kFallbackRate;
  std::optional<double> next_;  // when the next frame is due to begin
};

}  // namespace engine::platform
